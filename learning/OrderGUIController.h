#pragma once

#include "learning/QuestionsGUIController.h"
#include "learning/QuizOptions.h"

#include <string>
#include <vector>

// The four items of an order question, in shuffled order: the student numbers them by pressing
// them in turn; pressing a numbered item takes its number back.
class OrderGUIController final : public QuestionsGUIController {
public:
    std::vector<Engine::WeakRef<OrderOption>> options;

    Question const* q { nullptr };
    // The items in the order the student numbered them; an empty entry is a place not yet given.
    std::vector<std::string> userParcialAnswer;

    void EnablePanel() override;
    // The numbered items in their places; answered when every place is given.
    std::shared_ptr<Answer> GetAnswer() override;
    void OptionClicked(Engine::GameObject& option) override;

    std::string typeName() const override { return "OrderGUIController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
};
