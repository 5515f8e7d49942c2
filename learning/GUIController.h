#pragma once

#include "learning/Answer.h"

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Text;
}

class ConnectionGUIController;
class OrderGUIController;
class QuestionsGUIController;
class QuizController;
class SelectionGUIController;
class SimulationGUIController;
class TrueFalseGUIController;

// The quiz screen ("Evaluation"): the question, the answer panel of its kind (or the radio, for a
// simulation question), the progress strip, the verdict with its explanation after each answer,
// and the question before leaving.
class GUIController final : public Engine::Component {
public:
    Engine::WeakRef<Engine::Text> questionTextGO;
    Engine::WeakRef<Engine::GameObject> validationPanelGO;
    Engine::WeakRef<Engine::Button> validationPanelButtonGO;
    Engine::WeakRef<Engine::GameObject> confirmExitPanelGO;
    Engine::WeakRef<Engine::GameObject> connectionPanel;
    Engine::WeakRef<Engine::GameObject> orderPanel;
    Engine::WeakRef<Engine::GameObject> selectionPanel;
    Engine::WeakRef<Engine::GameObject> tfPanel;
    // The radio and its frame, shown for a simulation question.
    Engine::WeakRef<Engine::GameObject> simulationPanel;
    // The progress item made for each question, under questionItemPanel.
    std::string questionItem { "prefabs/learning/QuestionItem.xml" };
    Engine::WeakRef<Engine::GameObject> questionItemPanel;
    Engine::WeakRef<Engine::GameObject> questionPanel;
    Engine::WeakRef<ConnectionGUIController> connectionGUIController;
    Engine::WeakRef<OrderGUIController> orderGUIController;
    Engine::WeakRef<SelectionGUIController> selectionGUIController;
    Engine::WeakRef<TrueFalseGUIController> trueFalseGUIController;
    Engine::WeakRef<SimulationGUIController> simulationGUIController;
    std::shared_ptr<Engine::AudioClip> fxCorrectAnswer;
    std::shared_ptr<Engine::AudioClip> fxWrongAnswer;
    Engine::Color correctAnswerColor { 0.16f, 0.62f, 0.56f, 1.0f };
    Engine::Color incorrectAnswerColor { 0.78f, 0.33f, 0.24f, 1.0f };
    // The verdict's picture and the two it shows (sprite names).
    Engine::WeakRef<Engine::Image> vhfcin;
    std::string correctVHFcin;
    std::string incorrectVHFcin;
    // "Question 2 of 5", and the buttons of the screen.
    Engine::WeakRef<Engine::Text> questionCounter;
    Engine::WeakRef<Engine::Button> validateButton;
    Engine::WeakRef<Engine::Button> exitButton;
    Engine::WeakRef<Engine::Button> exitYesButton;
    Engine::WeakRef<Engine::Button> exitNoButton;

    Engine::AudioSource* audio { nullptr };
    QuizController* questionsController { nullptr };
    QuestionsGUIController* currentController { nullptr };
    std::vector<Engine::WeakRef<Engine::GameObject>> questionItems;

    // The question being asked (the quiz controller's), or null.
    Question const* question() const;

    // Button handlers: validate, continue after the verdict, leave, and the answers to leaving.
    void NextQuestion();
    void ShowValidationContinue();
    void Home();
    void ToMainMenu();
    void CancelExit();

    std::string typeName() const override { return "GUIController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void ActivateOptionsPanel();
    void ShowValidation(bool correct, std::string const& description);
    void showQuestion();
    void wire(Engine::WeakRef<Engine::Button> const& button, void (GUIController::*handler)());

    bool m_lastCorrect { false };
};
