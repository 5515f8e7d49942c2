/*
 * Runs the two buttons of a true/false question as an exclusive pair: a press on one selects it
 * and deselects the other. The options hold the state that GetAnswer and describe read, and
 * EnablePanel clears it for each new question.
 */
#include "learning/TrueFalseGUIController.h"

#include "engine/ui/Button.h"

void TrueFalseGUIController::onCreate()
{
    for (auto const& option : { trueOption, falseOption })
        if (option && option->button()) {
            Engine::GameObject* object = &option->gameObject();
            option->button()->onClick.addListener([this, object] { OptionClicked(*object); });
        }
}

void TrueFalseGUIController::EnablePanel()
{
    q = currentQuestion();
    for (auto const& option : { trueOption, falseOption })
        if (option) {
            option->selected = false;
            option->answered = false;
        }
}

void TrueFalseGUIController::OptionClicked(Engine::GameObject& object)
{
    auto* pressed = object.getComponent<TrueFalseOption>();
    if (!pressed || !trueOption || !falseOption)
        return;
    playTap();
    // Only the pressed option is marked. After True and then False both are marked, but True is no
    // longer selected and so goes dark.
    pressed->answered = true;
    trueOption->selected = pressed->value;
    falseOption->selected = !pressed->value;
    userAnswer = pressed->value;
}

std::shared_ptr<Answer> TrueFalseGUIController::GetAnswer()
{
    auto answer = std::make_shared<TrueFalseAnswer>();
    answer->isCorrect = trueOption && trueOption->selected;
    // Choosing False and choosing nothing both leave isCorrect false; this flag tells them apart.
    answer->answered = (trueOption && trueOption->answered) || (falseOption && falseOption->answered);
    return answer;
}

void TrueFalseGUIController::describe(Engine::Description& out) const
{
    bool answered = (trueOption && trueOption->answered) || (falseOption && falseOption->answered);
    out.emplace_back("choice", !answered ? "none" : (trueOption && trueOption->selected ? "true" : "false"));
}
