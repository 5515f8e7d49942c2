#include "apps/vhf-trainer/Scenes.h"

#include "apps/vhf-trainer/TestScenes.h"

#include "app/MainMenuScene.h"
#include "learning/LearningScenes.h"
#include "radio/bench/RadioScenes.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"

#include "engine/core/Runtime.h"

void registerScenes(Engine::Runtime& runtime)
{
    // The application core's scene types first: the test scenes use some of them.
    registerMainMenuScene(runtime);
    registerTestScenes(runtime);
    registerLearningScenes(runtime);
    installQuiz();
    Simulation::VHF::registerRadioScenes(runtime);
    // The sea scene, run by its scenario controller, with the simulator's screens over it.
    Simulation::Scenario::registerScenarioScenes(runtime);
    registerSimulationHomeScene(runtime);
}

char const* firstSceneName() { return "MainMenu"; }
