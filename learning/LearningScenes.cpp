#include "learning/LearningScenes.h"

#include "learning/LearnController.h"
#include "learning/LearnHomeGUIController.h"
#include "learning/LearningSceneTypes.h"
#include "learning/QuizController.h"

#include "dsc/DSCInstall.h"
#include "radio/unit/RadioSceneTypes.h"
#include "radio/unit/VHFDevice.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/MainMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"

namespace {

// Opened straight from the command line, a learning screen comes up without the main menu
// before it; it then brings up the application state the main menu would have made (the
// database, the language and the labels), so the course still reads in the trainee's language.
void ensureApplicationState(Engine::Runtime& runtime)
{
    if (GameManager::instance())
        return;
    auto& manager = runtime.createObject("GameManager");
    manager.setTag(std::string(Constants::GO_GAMEMANAGER));
    auto& tap = manager.addComponent<Engine::AudioSource>();
    try {
        tap.clip = Engine::Resources::loadClip("Audio/FX/Common/Tap");
    } catch (Engine::ResourceError const& e) {
        Engine::Log::warning(std::string("learning: no tap sound: ") + e.what());
    }
    manager.addComponent<GameManager>().versionToCheck = GameManager::kExpectedDatabaseVersion;
}

void registerFileScene(Engine::Runtime& runtime, std::string_view name, std::string path)
{
    runtime.scenes().registerScene(std::string(name), [path](Engine::Runtime& rt) {
        ensureApplicationState(rt);
        Engine::loadSceneFile(rt, path);
    });
}

}

void registerLearningScenes(Engine::Runtime& runtime)
{
    // The quiz screen holds a radio for the simulation questions.
    if (!Engine::sceneTypes().find<Simulation::VHF::VHFDevice>()) {
        Simulation::VHF::installDSC();
        Simulation::VHF::registerRadioSceneTypes(Engine::sceneTypes());
    }
    if (!Engine::sceneTypes().find<LearnController>())
        registerLearningSceneTypes(Engine::sceneTypes());
    registerFileScene(runtime, Constants::LEARN_HOME_SCENE, "scenes/LearnHome.xml");
    registerFileScene(runtime, Constants::LESSON_SCENE, "scenes/Lesson.xml");
    registerFileScene(runtime, Constants::EVALUATION_SCENE, "scenes/Evaluation.xml");
    registerFileScene(runtime, Constants::EVALUATION_END_SCENE, "scenes/EvaluationEnd.xml");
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
