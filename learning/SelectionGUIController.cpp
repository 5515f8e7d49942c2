/*
 * Runs the panel of a selection question: it deals the stored option texts onto the buttons in
 * random order, lets each press flip one option, and gathers the result as an answer. The
 * selection lives in the options themselves, which EnablePanel clears, OptionClicked changes and
 * GetAnswer and describe read.
 */
#include "learning/SelectionGUIController.h"

#include "app/RandomStringArrayTool.h"

#include "engine/ui/Button.h"

void SelectionGUIController::onCreate()
{
    for (auto const& option : options)
        if (option && option->button()) {
            // The listener holds plain pointers to this controller and the option's object, so
            // both must still exist whenever the button is clicked.
            Engine::GameObject* object = &option->gameObject();
            option->button()->onClick.addListener([this, object] { OptionClicked(*object); });
        }
}

void SelectionGUIController::EnablePanel()
{
    for (auto const& option : options)
        if (option)
            option->selected = false;
    q = currentQuestion();
    // This is null when there is no current question or its answer is of another kind; the texts
    // then stay empty and the buttons are blanked and disabled.
    auto const* stored = q ? dynamic_cast<SelectionAnswer const*>(q->answer.get()) : nullptr;
    std::vector<std::string> texts;
    if (stored)
        for (auto const& [text, correct] : stored->options)
            texts.push_back(text);
    texts = RandomStringArrayTool::RandomizeStrings(texts);
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]) {
            options[i]->setText(i < texts.size() ? texts[i] : std::string());
            // Without a stored answer there is nothing to choose: only validating is left.
            if (Engine::Button* button = options[i]->button())
                button->interactable = stored != nullptr;
        }
}

void SelectionGUIController::OptionClicked(Engine::GameObject& object)
{
    auto* pressed = object.getComponent<SelectionOption>();
    if (!pressed)
        return;
    playTap();
    pressed->selected = !pressed->selected;
}

std::shared_ptr<Answer> SelectionGUIController::GetAnswer()
{
    auto answer = std::make_shared<SelectionAnswer>();
    for (auto const& option : options)
        if (option) {
            // The text goes along with the mark because, after the shuffle, a button's position
            // does not tell which stored option it shows.
            answer->AddNode(option->text(), option->selected);
            // One selected option is enough to count as answered.
            answer->answered = answer->answered || option->selected;
        }
    return answer;
}

void SelectionGUIController::describe(Engine::Description& out) const
{
    std::string chosen;
    for (auto const& option : options)
        if (option && option->selected)
            chosen += (chosen.empty() ? "" : " | ") + option->text();
    out.emplace_back("selected", chosen.empty() ? "none" : chosen);
}
