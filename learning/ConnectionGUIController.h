#pragma once

#include "learning/QuestionsGUIController.h"
#include "learning/QuizOptions.h"

#include <array>
#include <vector>

// The two columns of a connection question, each shuffled on its own: the student pairs a left
// option with a right one by pressing one and then the other, and a line joins them. Pressing a
// paired option undoes its pair.
class ConnectionGUIController final : public QuestionsGUIController {
public:
    std::vector<Engine::WeakRef<ConnectionOption>> buttonsA; // left column
    std::vector<Engine::WeakRef<ConnectionOption>> buttonsB; // right column

    Question const* q { nullptr };
    // Slot i pairs userParcialAnswerA[i] with userParcialAnswerB[i]; null in both is an empty slot.
    std::array<ConnectionOption*, 4> userParcialAnswerA {};
    std::array<ConnectionOption*, 4> userParcialAnswerB {};
    // The left option waiting for its partner, or null.
    ConnectionOption* currentSelected { nullptr };

    void EnablePanel() override;
    // One pair per filled slot, in slot order; answered when every stored pair has been made.
    std::shared_ptr<Answer> GetAnswer() override;
    void OptionClicked(Engine::GameObject& option) override;

    std::string typeName() const override { return "ConnectionGUIController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;

private:
    // The slot that holds `option` in its column, or -1.
    int slotOf(ConnectionOption const* option) const;
    void undoPair(int slot);
};
