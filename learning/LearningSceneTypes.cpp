/*
 * Ties the type and field names used in scene files to the C++ components and members of the
 * learning screens. Each entry gives a component, its base type and its registered name, followed
 * by the members that a file can set. registerLearningSceneTypes adds the course and lesson types
 * and then calls registerQuizSceneTypes, so one call covers the whole module. Within the quiz part
 * a base type is added before the types that name it. Colours go through `.colour`, other members
 * through `.field`.
 */
#include "learning/LearningSceneTypes.h"

#include "learning/ButtonDimmer.h"
#include "learning/ConfettiEffect.h"
#include "learning/ConnectionGUIController.h"
#include "learning/EvaluationGradeGUIManager.h"
#include "learning/GUIController.h"
#include "learning/LearnController.h"
#include "learning/LearnHomeGUIController.h"
#include "learning/LessonGUIController.h"
#include "learning/OrderGUIController.h"
#include "learning/PanelChapter.h"
#include "learning/QuizController.h"
#include "learning/QuizOptions.h"
#include "learning/SampleButton.h"
#include "learning/SelectionGUIController.h"
#include "learning/SimulationGUIController.h"
#include "learning/TrueFalseGUIController.h"

#include "app/RateApp.h"
#include "radio/unit/VHFDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

// The names are plain strings, separate from the members beside them. Renaming a member in C++
// leaves its string unchanged, while changing a string means changing the scene and prefab files
// that use it.
void registerLearningSceneTypes(Engine::TypeRegistry& r)
{
    // No fields: its chapters come from the database through InitializeController, not from the
    // scene file. registerLearningScenes also looks for this type to decide whether the table is
    // already in the registry, so removing this entry would make it register everything again on a
    // later call.
    r.add<LearnController, Engine::Component>("LearnController");
    // Lists the references and prefab paths that the screen is set up with. What the controller
    // works out while running (itemList, panelChapterList, startTime and the cached label texts)
    // is left out on purpose of the table: those values are rebuilt when the screen starts or the
    // index opens. The two prefab paths have defaults in the class.
    r.add<LearnHomeGUIController, Engine::Component>("LearnHomeGUIController")
        .field("chapterPanel", &LearnHomeGUIController::chapterPanel)
        .field("chapterCardPrefab", &LearnHomeGUIController::chapterCardPrefab)
        .field("evaluationPanel", &LearnHomeGUIController::evaluationPanel)
        .field("sampleButtonPrefab", &LearnHomeGUIController::sampleButtonPrefab)
        .field("contentPanel", &LearnHomeGUIController::contentPanel)
        .field("panelBackChapter", &LearnHomeGUIController::panelBackChapter)
        .field("canvas", &LearnHomeGUIController::canvas)
        .field("chaptersContainer", &LearnHomeGUIController::chaptersContainer)
        .field("pagedList", &LearnHomeGUIController::pagedList)
        .field("beginEvalText", &LearnHomeGUIController::beginEvalText)
        .field("loadingPanel", &LearnHomeGUIController::loadingPanel)
        .field("indexTitle", &LearnHomeGUIController::indexTitle)
        .field("backButton", &LearnHomeGUIController::backButton)
        .field("backChapterButton", &LearnHomeGUIController::backChapterButton)
        .field("evaluationStartButton", &LearnHomeGUIController::evaluationStartButton)
        .field("evaluationCancelButton", &LearnHomeGUIController::evaluationCancelButton);
    // The lesson screen's entry. zoomStep is a setting that can be tuned from the scene file
    // without touching the code; it is listed with the buttons and panels it sits beside.
    r.add<LessonGUIController, Engine::Component>("LessonGUIController")
        .field("outsidePanel", &LessonGUIController::outsidePanel)
        .field("btnNext", &LessonGUIController::btnNext)
        .field("btnPrev", &LessonGUIController::btnPrev)
        .field("scrollBar", &LessonGUIController::scrollBar)
        .field("zoomInbtn", &LessonGUIController::zoomInbtn)
        .field("zoomOutbtn", &LessonGUIController::zoomOutbtn)
        .field("titleLesson", &LessonGUIController::titleLesson)
        .field("backButton", &LessonGUIController::backButton)
        .field("zoomStep", &LessonGUIController::zoomStep);
    // Belongs on the root object of the chapter card prefab, where LearnHomeGUIController looks
    // for it after making a card. Without it there, the card is reported in the log and gets no
    // texts or button handlers. Its texts and three buttons are filled in by that controller.
    r.add<PanelChapter, Engine::Component>("PanelChapter")
        .field("chapSelect", &PanelChapter::chapSelect)
        .field("chapterState", &PanelChapter::chapterState)
        .field("chapterTitle", &PanelChapter::chapterTitle)
        .field("description", &PanelChapter::description)
        .field("lastLessonViewed", &PanelChapter::lastLessonViewed)
        .field("evaluationButton", &PanelChapter::evaluationButton)
        .field("indexButton", &PanelChapter::indexButton)
        .field("continueButton", &PanelChapter::continueButton)
        .field("evaluationText", &PanelChapter::evaluationText)
        .field("indexText", &PanelChapter::indexText)
        .field("continueText", &PanelChapter::continueText);
    // The lesson index looks for this on the root of each entry it makes. An entry without it
    // still takes up its place in the list but gets neither a label nor a click handler.
    r.add<SampleButton, Engine::Component>("SampleButton")
        .field("button", &SampleButton::button)
        .field("nameLabel", &SampleButton::nameLabel);
    r.add<ButtonDimmer, Engine::Component>("ButtonDimmer").field("disabledAlpha", &ButtonDimmer::disabledAlpha);
    // Passes on the same registry. A caller of this function must not call the quiz part as well,
    // or its types would be added a second time.
    registerQuizSceneTypes(r);
}

void registerQuizSceneTypes(Engine::TypeRegistry& r)
{
    // Has no fields to set from a file: a quiz gets its topic and loading panel as arguments of
    // StartQuiz.
    r.add<QuizController, Engine::Component>("QuizController");
    // The common base of the four option types below. The label and the two colours are listed
    // once here, and each derived entry names only what it adds, which for SelectionOption is
    // nothing. It is marked abstract, so a scene uses one of the derived types.
    r.add<QuizOption, Engine::Component>("QuizOption")
        .abstract()
        .field("label", &QuizOption::label)
        .colour("selectedColor", &QuizOption::selectedColor)
        .colour("unselectedColor", &QuizOption::unselectedColor);
    r.add<TrueFalseOption, QuizOption>("TrueFalseOption").field("value", &TrueFalseOption::value);
    r.add<SelectionOption, QuizOption>("SelectionOption");
    r.add<OrderOption, QuizOption>("OrderOption").field("orderText", &OrderOption::orderText);
    // Besides the common option fields it carries `type` and `line`, which the other kinds of
    // option do not have.
    r.add<ConnectionOption, QuizOption>("ConnectionOption").field("type", &ConnectionOption::type).field("line", &ConnectionOption::line);
    // Base of the five answer panels that follow, one for each kind of question. It contributes no
    // fields, so each panel lists its own.
    r.add<QuestionsGUIController, Engine::Component>("QuestionsGUIController").abstract();
    r.add<TrueFalseGUIController, QuestionsGUIController>("TrueFalseGUIController")
        .field("trueOption", &TrueFalseGUIController::trueOption)
        .field("falseOption", &TrueFalseGUIController::falseOption);
    r.add<SelectionGUIController, QuestionsGUIController>("SelectionGUIController").field("options", &SelectionGUIController::options);
    r.add<OrderGUIController, QuestionsGUIController>("OrderGUIController").field("options", &OrderGUIController::options);
    // Unlike the selection and order panels, which have a single `options` field, this one has two
    // separate groups, buttonsA and buttonsB.
    r.add<ConnectionGUIController, QuestionsGUIController>("ConnectionGUIController")
        .field("buttonsA", &ConnectionGUIController::buttonsA)
        .field("buttonsB", &ConnectionGUIController::buttonsB);
    // `device` is the reason the radio's types must be in the registry before this call;
    // registerLearningScenes sees to that order. The key "antennaHeigth" is spelled like the
    // member, and scene files have to use the same spelling.
    r.add<SimulationGUIController, QuestionsGUIController>("SimulationGUIController")
        .field("device", &SimulationGUIController::device)
        .field("mmsi", &SimulationGUIController::mmsi)
        .field("antennaHeigth", &SimulationGUIController::antennaHeigth);
    // The quiz screen's entry. Each of the five question kinds appears twice, as a panel (such as
    // orderPanel) and as the controller for it (orderGUIController). A new kind would need both
    // fields here and its own entry among the answer panels above. The two answer colours use
    // `.colour`, while the sounds and the remaining references use `.field`.
    r.add<GUIController, Engine::Component>("GUIController")
        .field("questionTextGO", &GUIController::questionTextGO)
        .field("validationPanelGO", &GUIController::validationPanelGO)
        .field("validationPanelButtonGO", &GUIController::validationPanelButtonGO)
        .field("confirmExitPanelGO", &GUIController::confirmExitPanelGO)
        .field("connectionPanel", &GUIController::connectionPanel)
        .field("orderPanel", &GUIController::orderPanel)
        .field("selectionPanel", &GUIController::selectionPanel)
        .field("tfPanel", &GUIController::tfPanel)
        .field("simulationPanel", &GUIController::simulationPanel)
        .field("questionItem", &GUIController::questionItem)
        .field("questionItemPanel", &GUIController::questionItemPanel)
        .field("questionPanel", &GUIController::questionPanel)
        .field("connectionGUIController", &GUIController::connectionGUIController)
        .field("orderGUIController", &GUIController::orderGUIController)
        .field("selectionGUIController", &GUIController::selectionGUIController)
        .field("trueFalseGUIController", &GUIController::trueFalseGUIController)
        .field("simulationGUIController", &GUIController::simulationGUIController)
        .field("fxCorrectAnswer", &GUIController::fxCorrectAnswer)
        .field("fxWrongAnswer", &GUIController::fxWrongAnswer)
        .colour("correctAnswerColor", &GUIController::correctAnswerColor)
        .colour("incorrectAnswerColor", &GUIController::incorrectAnswerColor)
        .field("vhfcin", &GUIController::vhfcin)
        .field("correctVHFcin", &GUIController::correctVHFcin)
        .field("incorrectVHFcin", &GUIController::incorrectVHFcin)
        .field("questionCounter", &GUIController::questionCounter)
        .field("validateButton", &GUIController::validateButton)
        .field("exitButton", &GUIController::exitButton)
        .field("exitYesButton", &GUIController::exitYesButton)
        .field("exitNoButton", &GUIController::exitNoButton);
    // Both values are settings of the effect, so a scene can vary them without a code change.
    r.add<ConfettiEffect, Engine::Component>("ConfettiEffect").field("pieces", &ConfettiEffect::pieces).field("fallSpeed", &ConfettiEffect::fallSpeed);
    // The grade screen's entry. Faces, colours and sounds come in sets of three, but the sets are
    // not named alike: happyFace, normalFace and badFace stand beside excelColor, goodColor and
    // badColor. A key therefore cannot be worked out from its neighbours. "confeti" and
    // "fxGradeExcelent" must also be written in scene files exactly as here, even though the
    // effect's type is registered as "ConfettiEffect".
    r.add<EvaluationGradeGUIManager, Engine::Component>("EvaluationGradeGUIManager")
        .field("confeti", &EvaluationGradeGUIManager::confeti)
        .field("face", &EvaluationGradeGUIManager::face)
        .field("happyFace", &EvaluationGradeGUIManager::happyFace)
        .field("normalFace", &EvaluationGradeGUIManager::normalFace)
        .field("badFace", &EvaluationGradeGUIManager::badFace)
        .colour("excelColor", &EvaluationGradeGUIManager::excelColor)
        .colour("goodColor", &EvaluationGradeGUIManager::goodColor)
        .colour("badColor", &EvaluationGradeGUIManager::badColor)
        .field("fxGradeBad", &EvaluationGradeGUIManager::fxGradeBad)
        .field("fxGradeGood", &EvaluationGradeGUIManager::fxGradeGood)
        .field("fxGradeExcelent", &EvaluationGradeGUIManager::fxGradeExcelent)
        .field("ratePanel", &EvaluationGradeGUIManager::ratePanel)
        .field("loadingPanel", &EvaluationGradeGUIManager::loadingPanel)
        .field("scoreText", &EvaluationGradeGUIManager::scoreText)
        .field("backButton", &EvaluationGradeGUIManager::backButton)
        .field("tryAgainButton", &EvaluationGradeGUIManager::tryAgainButton);
}
