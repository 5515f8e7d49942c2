/*
 * Lets the student build pairs from two shuffled columns and turns them into an answer. Button
 * presses lead to OptionClicked, which moves between two states: nothing waiting, or a left option
 * held in currentSelected until a right one completes it. Finished pairs sit at the same index of
 * the two slot arrays, which GetAnswer and describe read. EnablePanel must run before each
 * connection question, since it clears those arrays and fetches the question GetAnswer measures
 * against.
 */
#include "learning/ConnectionGUIController.h"

#include "app/RandomStringArrayTool.h"

#include "engine/ui/Button.h"

void ConnectionGUIController::onCreate()
{
    // Both columns share one handler; OptionClicked tells left from right by the option's own
    // type, not by the list it came from.
    for (auto const* column : { &buttonsA, &buttonsB })
        for (auto const& option : *column)
            if (option && option->button()) {
                Engine::GameObject* object = &option->gameObject();
                option->button()->onClick.addListener([this, object] { OptionClicked(*object); });
            }
}

void ConnectionGUIController::EnablePanel()
{
    // Only the left options have a line to collapse, because OptionClicked draws it from the left
    // one to its partner.
    for (auto const& option : buttonsA)
        if (option) {
            option->selected = false;
            option->collapseLine();
        }
    for (auto const& option : buttonsB)
        if (option)
            option->selected = false;
    userParcialAnswerA.fill(nullptr);
    userParcialAnswerB.fill(nullptr);
    currentSelected = nullptr;
    q = currentQuestion();
    auto const* stored = q ? dynamic_cast<ConnectionAnswer const*>(q->answer.get()) : nullptr;
    std::vector<std::string> origins;
    std::vector<std::string> destinations;
    if (stored)
        for (auto const& [origin, destination] : stored->options) {
            origins.push_back(origin);
            destinations.push_back(destination);
        }
    // Shuffling each column separately breaks the row alignment between an origin and its
    // destination; the right pairs remain known only through the stored answer.
    origins = RandomStringArrayTool::RandomizeStrings(origins);
    destinations = RandomStringArrayTool::RandomizeStrings(destinations);
    // With three stored pairs and four buttons, the fourth gets an empty text instead of keeping
    // one from an earlier question.
    for (std::size_t i = 0; i < buttonsA.size(); ++i)
        if (buttonsA[i])
            buttonsA[i]->setText(i < origins.size() ? origins[i] : std::string());
    for (std::size_t i = 0; i < buttonsB.size(); ++i)
        if (buttonsB[i])
            buttonsB[i]->setText(i < destinations.size() ? destinations[i] : std::string());
    // Without a stored answer there is nothing to match: only validating is left.
    for (auto const* column : { &buttonsA, &buttonsB })
        for (auto const& option : *column)
            if (option && option->button())
                option->button()->interactable = stored != nullptr;
}

int ConnectionGUIController::slotOf(ConnectionOption const* option) const
{
    auto const& column = option->type ? userParcialAnswerA : userParcialAnswerB;
    for (std::size_t i = 0; i < column.size(); ++i)
        if (column[i] == option)
            return static_cast<int>(i);
    return -1;
}

// The slot must come from a successful slotOf, as -1 would turn into a huge index. Both entries
// are cleared together, so no slot is left half filled.
void ConnectionGUIController::undoPair(int slot)
{
    auto index = static_cast<std::size_t>(slot);
    if (ConnectionOption* left = userParcialAnswerA[index]) {
        left->selected = false;
        left->collapseLine();
    }
    if (ConnectionOption* right = userParcialAnswerB[index])
        right->selected = false;
    userParcialAnswerA[index] = nullptr;
    userParcialAnswerB[index] = nullptr;
}

void ConnectionGUIController::OptionClicked(Engine::GameObject& object)
{
    auto* pressed = object.getComponent<ConnectionOption>();
    if (!pressed)
        return;
    playTap();
    int slot = slotOf(pressed);
    if (!currentSelected) {
        if (pressed->type) {
            // A paired left option lets go of its partner and waits for a new one.
            if (slot >= 0) {
                if (ConnectionOption* partner = userParcialAnswerB[static_cast<std::size_t>(slot)])
                    partner->selected = false;
                pressed->collapseLine();
                userParcialAnswerA[static_cast<std::size_t>(slot)] = nullptr;
                userParcialAnswerB[static_cast<std::size_t>(slot)] = nullptr;
            }
            pressed->selected = true;
            currentSelected = pressed;
        } else if (slot >= 0) {
            undoPair(slot);
        }
        return;
    }
    // While a left option waits, pressing it again cancels the wait, and pressing another left
    // option changes nothing.
    if (pressed->type) {
        if (pressed == currentSelected) {
            pressed->selected = false;
            currentSelected = nullptr;
        }
        return;
    }
    // A right option that already has a partner cannot be taken over; its pair has to be undone
    // first.
    if (slot >= 0)
        return;
    // The first empty slot is taken: after undoing slot 1 of three filled ones, the next pair goes
    // into slot 1 and precedes slot 2 in the answer.
    for (std::size_t i = 0; i < userParcialAnswerA.size(); ++i)
        if (!userParcialAnswerA[i] && !userParcialAnswerB[i]) {
            pressed->selected = true;
            currentSelected->selected = true;
            currentSelected->drawLineTo(*pressed);
            userParcialAnswerA[i] = currentSelected;
            userParcialAnswerB[i] = pressed;
            currentSelected = nullptr;
            return;
        }
}

std::shared_ptr<Answer> ConnectionGUIController::GetAnswer()
{
    auto answer = std::make_shared<ConnectionAnswer>();
    for (std::size_t i = 0; i < userParcialAnswerA.size(); ++i)
        if (userParcialAnswerA[i] && userParcialAnswerB[i])
            answer->AddNode(userParcialAnswerA[i]->text(), userParcialAnswerB[i]->text());
    auto const* stored = q ? dynamic_cast<ConnectionAnswer const*>(q->answer.get()) : nullptr;
    // This compares the number of pairs and does not judge them: three pairs against four stored
    // ones give false, whichever pairs they are.
    answer->answered = stored && answer->options.size() == stored->options.size();
    return answer;
}

void ConnectionGUIController::describe(Engine::Description& out) const
{
    std::string pairs;
    for (std::size_t i = 0; i < userParcialAnswerA.size(); ++i)
        if (userParcialAnswerA[i] && userParcialAnswerB[i])
            pairs += (pairs.empty() ? "" : " | ") + userParcialAnswerA[i]->text() + " -> " + userParcialAnswerB[i]->text();
    out.emplace_back("pairs", pairs.empty() ? "none" : pairs);
    out.emplace_back("waiting", currentSelected ? currentSelected->text() : std::string("none"));
}
