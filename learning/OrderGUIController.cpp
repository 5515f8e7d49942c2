/*
 * Runs the answer panel of an order question, where presses fill numbered places with option
 * texts. onCreate wires the buttons once, and EnablePanel then clears the places and deals out the
 * shuffled texts for each question. OptionClicked moves texts in and out of userParcialAnswer,
 * which GetAnswer copies into an OrderAnswer. EnablePanel has to run before the first press,
 * because until then there are no places to fill.
 */
#include "learning/OrderGUIController.h"

#include "learning/Quiz.h"

#include "app/RandomStringArrayTool.h"

#include "engine/ui/Button.h"

#include <algorithm>

void OrderGUIController::onCreate()
{
    for (auto const& option : options)
        if (option && option->button()) {
            // The listener keeps this raw pointer and `this`, so both the option's object and the
            // controller must outlive the button's clicks.
            Engine::GameObject* object = &option->gameObject();
            option->button()->onClick.addListener([this, object] { OptionClicked(*object); });
        }
}

void OrderGUIController::EnablePanel()
{
    for (auto const& option : options)
        if (option) {
            option->selected = false;
            option->index = -1;
        }
    // One empty entry per place; OptionClicked looks for these empty entries to find a free place.
    userParcialAnswer.assign(Quiz::kOptions, std::string());
    q = currentQuestion();
    // Null when there is no question, no stored answer, or an answer of another kind; the options
    // then get blank texts.
    auto const* stored = q ? dynamic_cast<OrderAnswer const*>(q->answer.get()) : nullptr;
    std::vector<std::string> texts = RandomStringArrayTool::RandomizeStrings(stored ? stored->options : std::vector<std::string> {});
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]) {
            options[i]->setText(i < texts.size() ? texts[i] : std::string());
            // Without a stored answer there is nothing to choose: only validating is left.
            if (Engine::Button* button = options[i]->button())
                button->interactable = stored != nullptr;
        }
}

void OrderGUIController::OptionClicked(Engine::GameObject& object)
{
    auto* pressed = object.getComponent<OrderOption>();
    if (!pressed)
        return;
    playTap();
    if (pressed->selected) {
        // The range check covers an index that does not fit the current list of places.
        if (pressed->index >= 0 && pressed->index < static_cast<int>(userParcialAnswer.size()))
            userParcialAnswer[static_cast<std::size_t>(pressed->index)].clear();
        pressed->selected = false;
        pressed->index = -1;
        return;
    }
    // Takes the first free place, not the one after the last press: with A, B and C numbered 1 to
    // 3, taking B back frees index 1, and pressing D next gives it number 2.
    auto slot = std::find(userParcialAnswer.begin(), userParcialAnswer.end(), std::string());
    if (slot == userParcialAnswer.end())
        return;
    *slot = pressed->text();
    pressed->selected = true;
    pressed->index = static_cast<int>(slot - userParcialAnswer.begin());
}

std::shared_ptr<Answer> OrderGUIController::GetAnswer()
{
    auto answer = std::make_shared<OrderAnswer>();
    // Empty places are added too, so each text keeps its position in the answer.
    for (std::string const& text : userParcialAnswer)
        answer->AddNode(text);
    answer->answered = std::none_of(userParcialAnswer.begin(), userParcialAnswer.end(), [](auto const& t) { return t.empty(); });
    return answer;
}

void OrderGUIController::describe(Engine::Description& out) const
{
    std::string order;
    // A place not yet given shows as a dash, for example "B | - | A | -".
    for (std::string const& text : userParcialAnswer)
        order += (order.empty() ? "" : " | ") + (text.empty() ? std::string("-") : text);
    out.emplace_back("order", order);
}
