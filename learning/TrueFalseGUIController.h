#pragma once

#include "learning/QuestionsGUIController.h"
#include "learning/QuizOptions.h"

// The True and False buttons of a true/false question.
class TrueFalseGUIController final : public QuestionsGUIController {
public:
    Engine::WeakRef<TrueFalseOption> trueOption;
    Engine::WeakRef<TrueFalseOption> falseOption;

    Question const* q { nullptr };
    bool userAnswer { false };

    void EnablePanel() override;
    // True with `isCorrect` = the True button chosen; answered once either was pressed.
    std::shared_ptr<Answer> GetAnswer() override;
    void OptionClicked(Engine::GameObject& option) override;

    std::string typeName() const override { return "TrueFalseGUIController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
};
