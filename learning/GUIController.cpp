/*
 * Runs the quiz screen as a loop over the questions held by the quiz controller. showQuestion
 * fills in the text and has ActivateOptionsPanel pick the answer controller for the kind of
 * question; NextQuestion collects the answer, has it judged and shows the verdict;
 * ShowValidationContinue goes back to showQuestion or on to the grade screen. The position in the
 * quiz is the controller's currentQuestionIndex, which moves on during judging, so code that runs
 * after it sees the next index. Scene references may be unset, and the code checks them before
 * use.
 */
#include "learning/GUIController.h"

#include "learning/ConnectionGUIController.h"
#include "learning/LearnController.h"
#include "learning/OrderGUIController.h"
#include "learning/QuizController.h"
#include "learning/SelectionGUIController.h"
#include "learning/SimulationGUIController.h"
#include "learning/TrueFalseGUIController.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Text.h"

namespace {

void show(Engine::WeakRef<Engine::GameObject> const& object, bool visible)
{
    if (object)
        object->setActive(visible);
}

void playTap()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
}

// The static empty map gives the function something lasting to refer to when there is no game
// manager; a temporary would leave the caller with a dangling reference.
Engine::LabelMap const& labels()
{
    static Engine::LabelMap const none;
    GameManager* gm = GameManager::instance();
    return gm ? gm->labels : none;
}

std::string labelText(std::string_view key)
{
    GameManager* gm = GameManager::instance();
    return gm ? gm->label(key) : std::string();
}

// The text of the active object tagged `tag` (the first found), or null.
Engine::Text* taggedText(Engine::Runtime& runtime, std::string_view tag)
{
    Engine::GameObject* object = runtime.findWithTag(tag);
    return object ? object->getComponent<Engine::Text>() : nullptr;
}

constexpr float kFxVolume = 0.7f;

}

// A button that is not set is skipped. The listener keeps a plain pointer to this object, so the
// screen must exist for as long as the button can be pressed.
void GUIController::wire(Engine::WeakRef<Engine::Button> const& button, void (GUIController::*handler)())
{
    if (button)
        button->onClick.addListener([this, handler] { (this->*handler)(); });
}

Question const* GUIController::question() const { return questionsController ? questionsController->currentQuestion() : nullptr; }

void GUIController::onCreate()
{
    show(connectionPanel, false);
    show(orderPanel, false);
    show(selectionPanel, false);
    show(tfPanel, false);
    questionsController = QuizController::instance();
    // The answer controllers have different classes, so the list names their common base
    // explicitly; the compiler could not deduce one element type from them. Each one present gets
    // a reference back to this screen.
    for (QuestionsGUIController* panel : std::initializer_list<QuestionsGUIController*> { connectionGUIController.get(), orderGUIController.get(),
             selectionGUIController.get(), trueFalseGUIController.get(), simulationGUIController.get() })
        if (panel)
            panel->guiController = refAs<GUIController>();
    wire(validateButton, &GUIController::NextQuestion);
    wire(validationPanelButtonGO, &GUIController::ShowValidationContinue);
    wire(exitButton, &GUIController::Home);
    wire(exitYesButton, &GUIController::ToMainMenu);
    wire(exitNoButton, &GUIController::CancelExit);
}

void GUIController::onStart()
{
    audio = gameObject().getComponent<Engine::AudioSource>();
    // The fixed texts of the screen, with every panel shown for the scan to reach it.
    for (auto const& panel : { connectionPanel, orderPanel, selectionPanel, tfPanel, simulationPanel, confirmExitPanelGO })
        show(panel, true);
    Engine::applyLabelsByScan(gameObject().runtime(), labels());
    // The exit confirmation is missing from this second list on purpose of order: it is hidden
    // further down, on the error path as well as on the normal one.
    for (auto const& panel : { connectionPanel, orderPanel, selectionPanel, tfPanel, simulationPanel })
        show(panel, false);
    show(validationPanelGO, false);
    if (!questionsController || !questionsController->quiz || questionsController->questionCount() == 0) {
        Engine::Log::error("quiz: the quiz screen opened without a quiz to ask; back to the main menu");
        show(confirmExitPanelGO, false);
        ToMainMenu();
        return;
    }
    // This comes before showQuestion, which may start a simulation task straight away if the first
    // question is of that kind.
    if (simulationGUIController)
        simulationGUIController->prepareRadio();
    questionItems.clear();
    // Items are made in question order, so item i belongs to question i. NextQuestion relies on
    // this when it looks for the item to mark as done.
    for (int i = 0; i < questionsController->questionCount(); ++i) {
        Engine::GameObject& item = Engine::instantiatePrefab(gameObject().runtime(), questionItem, questionItemPanel.get());
        item.setName("QuestionItem" + std::to_string(i + 1));
        if (Engine::GameObject* done = item.findChild("Done"))
            done->setActive(false);
        questionItems.push_back(item.ref());
    }
    show(confirmExitPanelGO, false);
    showQuestion();
}

void GUIController::showQuestion()
{
    Question const* q = question();
    if (questionTextGO)
        questionTextGO->setText(q ? q->text : std::string());
    // The index counts from 0, so index 1 in a quiz of 5 questions is shown as "2 / 5".
    if (questionCounter && questionsController)
        questionCounter->setText(std::to_string(questionsController->currentQuestionIndex + 1) + " / " + std::to_string(questionsController->questionCount()));
    ActivateOptionsPanel();
}

// Hides all five panels first, so nothing of the previous question stays on screen.
// currentController remains null if there is no question, its kind is unknown or its controller is
// not set; NextQuestion then judges the question wrong.
void GUIController::ActivateOptionsPanel()
{
    show(connectionPanel, false);
    show(orderPanel, false);
    show(selectionPanel, false);
    show(tfPanel, false);
    show(simulationPanel, false);
    currentController = nullptr;
    Question const* q = question();
    if (!q)
        return;
    switch (q->questionType) {
    case QuestionType::SELECTION:
        show(selectionPanel, true);
        currentController = selectionGUIController.get();
        break;
    case QuestionType::TRUEFALSE:
        show(tfPanel, true);
        Engine::applyLabelsByKeys(gameObject().runtime(), labels(), { std::string(Constants::TRUE_LBL), std::string(Constants::FALSE_LBL) });
        currentController = trueFalseGUIController.get();
        break;
    case QuestionType::SIMULATION:
        // No panel: the student works the radio of the screen.
        show(simulationPanel, true);
        // startTask takes the place of EnablePanel for this kind, which is why the case returns
        // instead of reaching the shared call at the end.
        if (simulationGUIController) {
            simulationGUIController->startTask(*q);
            currentController = simulationGUIController.get();
        }
        return;
    case QuestionType::ORDER:
        show(orderPanel, true);
        currentController = orderGUIController.get();
        break;
    case QuestionType::CONNECTION:
        show(connectionPanel, true);
        currentController = connectionGUIController.get();
        break;
    default:
        // A kind of question no panel shows yet: the question stays without options, and the
        // validation judges it wrong.
        Engine::Log::error("quiz: question " + std::to_string(q->idQuestion) + " has type " + std::to_string(static_cast<int>(q->questionType))
            + ", which no answer panel shows");
        break;
    }
    if (currentController)
        currentController->EnablePanel();
}

void GUIController::NextQuestion()
{
    if (!questionsController || !question())
        return;
    playTap();
    std::shared_ptr<Answer> answer = currentController ? currentController->GetAnswer() : nullptr;
    // Copied before judging, because question() follows currentQuestionIndex and would afterwards
    // give another question or null.
    std::string description = question()->description;
    bool correct = false;
    if (answer) {
        correct = questionsController->NextQuestion(*answer);
    } else {
        // A question no panel can take (an unknown kind) counts as answered wrongly.
        Engine::Log::warning("quiz: question " + std::to_string(question()->idQuestion) + " has no answer panel; it is judged incorrect");
        // This branch bypasses the quiz controller's NextQuestion, so the index is moved on by
        // hand; otherwise the same question would come back after the verdict. The warning above
        // needs the old index and therefore comes first.
        ++questionsController->currentQuestionIndex;
    }
    // Hidden before ShowValidation runs: its lookups by tag take the first active match, so texts
    // inside the question panel must already be out of reach.
    show(questionPanel, false);
    ShowValidation(correct, description);
    show(questionItemPanel, false);
    // The index is already past the answered question: answering the third one moves it from 2 to
    // 3, and 3 - 1 marks item 2. The range check covers a list with fewer items than questions.
    int answered = questionsController->currentQuestionIndex - 1;
    if (answered >= 0 && answered < static_cast<int>(questionItems.size()) && questionItems[static_cast<std::size_t>(answered)])
        if (Engine::GameObject* done = questionItems[static_cast<std::size_t>(answered)]->findChild("Done"))
            done->setActive(true);
}

void GUIController::ShowValidation(bool correct, std::string const& description)
{
    m_lastCorrect = correct;
    if (validationPanelButtonGO)
        validationPanelButtonGO->interactable = false;
    // The panel has to be active before the lookups below, since taggedText finds active objects
    // only and would return null for texts in a hidden panel.
    show(validationPanelGO, true);
    Engine::Runtime& runtime = gameObject().runtime();
    if (Engine::Text* verdict = taggedText(runtime, Constants::VALIDATE_LBL))
        verdict->setText(labelText(correct ? Constants::CORRECT_LBL : Constants::INCORRECT_LBL));
    if (validationPanelButtonGO)
        if (auto* image = validationPanelButtonGO->gameObject().getComponent<Engine::Image>())
            image->color = correct ? correctAnswerColor : incorrectAnswerColor;
    if (vhfcin)
        vhfcin->sprite = correct ? correctVHFcin : incorrectVHFcin;
    if (audio) {
        auto const& clip = correct ? fxCorrectAnswer : fxWrongAnswer;
        if (clip)
            audio->playOneShot(clip, kFxVolume);
    }
    if (validationPanelButtonGO)
        validationPanelButtonGO->interactable = true;
    if (Engine::Text* text = taggedText(runtime, Constants::DESCIPT_LBL))
        text->setText(description);
    if (Engine::Text* text = taggedText(runtime, Constants::TAP_TO_CONT_LBL))
        text->setText(labelText(Constants::TAP_TO_CONT_LBL));
}

void GUIController::ShowValidationContinue()
{
    show(validationPanelGO, false);
    if (!questionsController)
        return;
    // The quiz controller is left alive here, unlike in ToMainMenu, because the grade screen reads
    // the number of correct answers from it.
    if (questionsController->isLastQuestion()) {
        gameObject().runtime().scenes().loadScene(Constants::EVALUATION_END_SCENE);
        return;
    }
    // Brings back the two panels NextQuestion hid for the verdict, before the next question is
    // filled in.
    show(questionPanel, true);
    show(questionItemPanel, true);
    showQuestion();
}

// Opens the confirmation and changes nothing in the quiz, so CancelExit only has to hide it again.
// The panel is shown first so that the lookup by tag can reach its message. Without a quiz
// controller the trivia wording is used.
void GUIController::Home()
{
    show(confirmExitPanelGO, true);
    playTap();
    Engine::Runtime& runtime = gameObject().runtime();
    Engine::applyLabelsByKeys(runtime, labels(), { std::string(Constants::OP_YES_DIALOG_LBL), std::string(Constants::OP_NO_DIALOG_LBL) });
    if (Engine::Text* message = taggedText(runtime, Constants::MSG_EXIT))
        message->setText(labelText(questionsController && !questionsController->isTrivia ? Constants::MSG_EVAL_CHAP_LBL : Constants::MSG_TRIVIA_LBL));
}

void GUIController::CancelExit() { show(confirmExitPanelGO, false); }

// Serves the confirmed exit and also onStart when there is no quiz to ask, so each controller may
// be missing here. The trivia flag is read before the quiz controller is destroyed.
void GUIController::ToMainMenu()
{
    Engine::Runtime& runtime = gameObject().runtime();
    if (questionsController && !questionsController->isTrivia)
        if (LearnController* course = LearnController::instance())
            runtime.destroy(course->gameObject());
    if (QuizController* quiz = QuizController::instance())
        runtime.destroy(quiz->gameObject());
    runtime.scenes().loadScene(Constants::MAIN_MENU_SCENE);
}

void GUIController::describe(Engine::Description& out) const
{
    Question const* q = question();
    // The table is indexed by the numeric value of QuestionType, so its order must follow the
    // enum. Index 0 stands for no question, and a value outside 1 to 5 is reported as an empty
    // string.
    static constexpr char const* kKinds[] = { "", "SELECTION", "TRUEFALSE", "SIMULATION", "ORDER", "CONNECTION" };
    int kind = q ? static_cast<int>(q->questionType) : 0;
    out.emplace_back("question", q ? q->text : std::string());
    out.emplace_back("questionType", kind >= 1 && kind <= 5 ? kKinds[kind] : "");
    out.emplace_back("idQuestion", q ? std::to_string(q->idQuestion) : std::string());
    // m_lastCorrect keeps the previous result after the panel closes, so the verdict counts only
    // while the panel is open.
    bool validating = validationPanelGO && validationPanelGO->activeSelf();
    out.emplace_back("verdict", !validating ? std::string("none") : (m_lastCorrect ? "correct" : "incorrect"));
    // Progress is counted from the visible "Done" marks, not from the quiz controller: two marked
    // items of five give "2/5".
    int done = 0;
    for (auto const& item : questionItems)
        if (item)
            if (Engine::GameObject* d = item->findChild("Done"); d && d->activeSelf())
                ++done;
    out.emplace_back("answeredItems", std::to_string(done) + "/" + std::to_string(questionItems.size()));
    out.emplace_back("exitShown", confirmExitPanelGO && confirmExitPanelGO->activeSelf() ? "true" : "false");
}
