#include "learning/LearningScenes.h"

#include "learning/LearnController.h"
#include "learning/LearnHomeGUIController.h"
#include "learning/LearningSceneTypes.h"
#include "learning/QuizController.h"

#include "dsc/DSCInstall.h"
#include "radio/unit/RadioSceneTypes.h"
#include "radio/unit/VHFDevice.h"

#include "app/ApplicationState.h"
#include "app/Constants.h"
#include "app/MainMenuController.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"

void registerLearningScenes(Engine::Runtime& runtime)
{
    // The quiz screen holds a radio for the simulation questions.
    if (!Engine::sceneTypes().find<Simulation::VHF::VHFDevice>()) {
        Simulation::VHF::installDSC();
        Simulation::VHF::registerRadioSceneTypes(Engine::sceneTypes());
    }
    if (!Engine::sceneTypes().find<LearnController>())
        registerLearningSceneTypes(Engine::sceneTypes());
    // Opened straight from the command line, a learning screen still reads in the trainee's language.
    auto& scenes = runtime.scenes();
    registerSceneFileWithApplicationState(scenes, std::string(Constants::LEARN_HOME_SCENE), "scenes/LearnHome.xml");
    registerSceneFileWithApplicationState(scenes, std::string(Constants::LESSON_SCENE), "scenes/Lesson.xml");
    registerSceneFileWithApplicationState(scenes, std::string(Constants::EVALUATION_SCENE), "scenes/Evaluation.xml");
    registerSceneFileWithApplicationState(scenes, std::string(Constants::EVALUATION_END_SCENE), "scenes/EvaluationEnd.xml");
}

namespace {

// Starts a quiz on the single quiz controller; a controller made for a quiz that did not start
// goes again, so none lingers with nothing to ask.
bool startQuiz(Engine::Runtime& runtime, Engine::GameObject* loadingPanel, QuizTopic topic)
{
    bool existed = QuizController::instance() != nullptr;
    QuizController& controller = QuizController::ensure(runtime);
    if (controller.StartQuiz(loadingPanel, topic))
        return true;
    if (!existed)
        runtime.destroy(controller.gameObject());
    return false;
}

}

void installQuiz()
{
    LearnHomeGUIController::startChapterEvaluation = [](Engine::GameObject* loadingPanel) {
        return Engine::Runtime::exists() && startQuiz(Engine::Runtime::current(), loadingPanel, QuizTopic::Evaluation);
    };
    MainMenuController::startTrivia = [](Engine::Runtime& runtime, Engine::GameObject* loadingPanel, bool professional) {
        return startQuiz(runtime, loadingPanel, professional ? QuizTopic::Professional : QuizTopic::Skipper);
    };
}
