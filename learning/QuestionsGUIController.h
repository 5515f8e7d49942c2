#pragma once

#include "learning/Answer.h"

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <memory>

class GUIController;

// The part of the quiz screen that takes the student's answer to one kind of question: it is made
// ready when the question is shown, turns each press of an option into the answer being built, and
// hands that answer over when the student validates.
class QuestionsGUIController : public Engine::Component {
public:
    Engine::WeakRef<GUIController> guiController;

    // The question is shown: start from a clean panel with its options.
    virtual void EnablePanel() = 0;
    // What the student did, as an answer of the question's kind.
    virtual std::shared_ptr<Answer> GetAnswer() = 0;
    // An option of the panel was pressed.
    virtual void OptionClicked(Engine::GameObject& option) = 0;

protected:
    QuestionsGUIController() = default;
    // The question the quiz screen is asking, or null.
    Question const* currentQuestion() const;
    // The tap sound of every button.
    static void playTap();
};
