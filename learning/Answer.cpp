/*
 * Judges a student's answer against the stored one. Question::evaluateAnswer calls correctAnswer
 * on the stored answer, whose class sets the rule; each rule first casts the student's answer to
 * its own class, so an answer of another kind is incorrect. Choices, pairs and orders are compared
 * by their texts, while a simulation is judged by the state of the radio itself.
 */
#include "learning/Answer.h"

#include "radio/unit/VHFDevice.h"

#include "engine/core/Log.h"

#include <algorithm>

bool TrueFalseAnswer::correctAnswer(Answer const& other) const
{
    auto const* given = dynamic_cast<TrueFalseAnswer const*>(&other);
    // isCorrect starts as false, so without the answered check a question left blank would count
    // as right whenever the statement is false.
    return given && given->answered && given->isCorrect == isCorrect;
}

bool SelectionAnswer::AddNode(std::string text, bool isCorrect)
{
    // The text is the key flagOf searches by, so a second option with the same text could not be
    // reached.
    auto same = std::find_if(options.begin(), options.end(), [&](auto const& o) { return o.first == text; });
    if (same != options.end())
        return false;
    options.emplace_back(std::move(text), isCorrect);
    return true;
}

bool SelectionAnswer::flagOf(std::string const& text) const
{
    auto found = std::find_if(options.begin(), options.end(), [&](auto const& o) { return o.first == text; });
    return found != options.end() && found->second;
}

bool SelectionAnswer::correctAnswer(Answer const& other) const
{
    auto const* given = dynamic_cast<SelectionAnswer const*>(&other);
    if (!given)
        return false;
    // Options left unselected count as well: with four stored options, one wrong tick leaves 3 of
    // 4 matching and the answer is incorrect.
    std::size_t matching = 0;
    for (auto const& [text, selected] : given->options)
        if (selected == flagOf(text))
            ++matching;
    return matching == options.size();
}

bool ConnectionAnswer::AddNode(std::string origin, std::string destination)
{
    if (destinationOf(origin))
        return false;
    options.emplace_back(std::move(origin), std::move(destination));
    return true;
}

std::string const* ConnectionAnswer::destinationOf(std::string const& origin) const
{
    auto found = std::find_if(options.begin(), options.end(), [&](auto const& o) { return o.first == origin; });
    // Points into options, so the pointer must not be kept across an AddNode.
    return found == options.end() ? nullptr : &found->second;
}

bool ConnectionAnswer::correctAnswer(Answer const& other) const
{
    auto const* given = dynamic_cast<ConnectionAnswer const*>(&other);
    if (!given)
        return false;
    std::size_t matching = 0;
    // Walks the stored pairs and looks each origin up, so the order in which the student made the
    // connections does not matter.
    for (auto const& [origin, destination] : options) {
        std::string const* theirs = given->destinationOf(origin);
        if (theirs && *theirs == destination)
            ++matching;
    }
    return matching == options.size();
}

void OrderAnswer::AddNode(std::string text) { options.push_back(std::move(text)); }

bool OrderAnswer::correctAnswer(Answer const& other) const
{
    auto const* given = dynamic_cast<OrderAnswer const*>(&other);
    if (!given)
        return false;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (i >= given->options.size() || given->options[i] != options[i])
            return false;
    return true;
}

bool SimulationAnswer::correctAnswer(Answer const& other) const
{
    auto const* given = dynamic_cast<SimulationAnswer const*>(&other);
    if (!given || !given->device) {
        Engine::Log::warning("quiz: a simulation answer was judged without the radio; it is incorrect");
        return false;
    }
    // One way that holds is enough, but within it every condition must hold. A null condition
    // fails its way, while a way with an empty list holds at once.
    for (auto const& possible : posibleAnswers) {
        if (!possible)
            continue;
        bool holds = std::all_of(possible->conditions.begin(), possible->conditions.end(),
            [&](auto const& condition) { return condition && condition->evaluate(*given->device); });
        if (holds)
            return true;
    }
    return false;
}

bool Question::evaluateAnswer(Answer const& ans) const
{
    if (!answer) {
        Engine::Log::warning("quiz: question " + std::to_string(idQuestion) + " has no stored answer; it is judged incorrect");
        return false;
    }
    return answer->correctAnswer(ans);
}
