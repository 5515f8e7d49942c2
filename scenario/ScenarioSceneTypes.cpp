/*
 * Teaches the engine's type registry how a scene document names the scenario runner's components
 * and their fields, then ties the "Simulation" scene name to its XML document. The scene
 * registration runs the type registration first, so the components are known before the scene can
 * be opened. Registering the types again on the same registry adds nothing of this group, because
 * the function stops once ScenarioManager is found there.
 */
#include "scenario/ScenarioSceneTypes.h"

#include "app/ApplicationState.h"
#include "app/Constants.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"
#include "scenario/SimulationOption.h"
#include "scenario/Timer.h"
#include "world/RadioStations.h"
#include "world/WorldSceneTypes.h"
#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

void registerScenarioSceneTypes(Engine::TypeRegistry& r)
{
    // Stands before the guard, so it runs at every call, even when the scenario types are already
    // present; it has to bear being repeated on one registry.
    registerWorldSceneTypes(r);
    // ScenarioManager is added last, so finding it means that Timer and SimulationOption are
    // registered as well.
    if (r.find<ScenarioManager>())
        return;
    r.add<Timer, Engine::Component>("Timer")
        .field("timerFrontImage", &Timer::timerFrontImage)
        .field("countdownTime", &Timer::countdownTime)
        .field("updateSpeed", &Timer::updateSpeed)
        .field("scenarioManager", &Timer::scenarioManager);
    r.add<SimulationOption, Engine::Component>("SimulationOption")
        .field("optionText", &SimulationOption::optionText)
        .field("btnScene", &SimulationOption::btnScene)
        .field("optionID", &SimulationOption::optionID)
        .field("isCorrect", &SimulationOption::isCorrect);
    // The fields with three arguments go through the manager's panels to a member of
    // ScenarioPanels, so a document writes panelOptions or loadingPanel as if it belonged to the
    // manager itself.
    r.add<ScenarioManager, Engine::Component>("ScenarioManager")
        .field("_VHFDevice", &ScenarioManager::_VHFDevice)
        .field("_GPSDevice", &ScenarioManager::_GPSDevice)
        .field("yatch1", &ScenarioManager::yatch1)
        .field("yatch1000", &ScenarioManager::yatch1000)
        .field("camera", &ScenarioManager::camera)
        .field("simulationShip", &ScenarioManager::simulationShip)
        .field("container", &ScenarioManager::container)
        .field("centerLatitude", &ScenarioManager::centerLatitude)
        .field("centerLongitude", &ScenarioManager::centerLongitude)
        .field("coastalStation", &ScenarioManager::coastalStation)
        .field("stations", &ScenarioManager::stations)
        .field("routes", &ScenarioManager::routes)
        .field("panelOptions", &ScenarioManager::panels, &ScenarioPanels::panelOptions)
        .field("panelScenarioFailed", &ScenarioManager::panels, &ScenarioPanels::panelScenarioFailed)
        .field("panelScenarioApproved", &ScenarioManager::panels, &ScenarioPanels::panelScenarioApproved)
        .field("panelScenarioIntro", &ScenarioManager::panels, &ScenarioPanels::panelScenarioIntro)
        .field("panelScenarioExit", &ScenarioManager::panels, &ScenarioPanels::panelScenarioExit)
        .field("simulationOption", &ScenarioManager::panels, &ScenarioPanels::simulationOption)
        .field("timer", &ScenarioManager::timer)
        .field("objectivesPanel", &ScenarioManager::panels, &ScenarioPanels::objectivesPanel)
        .field("loadingPanel", &ScenarioManager::panels, &ScenarioPanels::loadingPanel)
        .field("scenarioStepHelpButton", &ScenarioManager::panels, &ScenarioPanels::scenarioStepHelpButton)
        .field("objectives", &ScenarioManager::panels, &ScenarioPanels::objectives);
}

void registerScenarioScenes(Engine::Runtime& runtime)
{
    // Fills the registry shared by the engine's scenes, which must know these types before the
    // document is read.
    registerScenarioSceneTypes(Engine::sceneTypes());
    // The sea scene, run by its scenario controller; opened directly it comes up as from the menu.
    registerSceneFileWithApplicationState(runtime.scenes(), std::string(Constants::SIMULATION), "scenes/Simulation.xml");
}

}
