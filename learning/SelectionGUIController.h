#pragma once

#include "learning/QuestionsGUIController.h"
#include "learning/QuizOptions.h"

#include <vector>

// The four options of a selection question, in shuffled order; the student selects every option
// that is right.
class SelectionGUIController final : public QuestionsGUIController {
public:
    std::vector<Engine::WeakRef<SelectionOption>> options;

    Question const* q { nullptr };

    void EnablePanel() override;
    // One entry per button, in button order: its text and whether it is selected.
    std::shared_ptr<Answer> GetAnswer() override;
    void OptionClicked(Engine::GameObject& option) override;

    std::string typeName() const override { return "SelectionGUIController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
};
