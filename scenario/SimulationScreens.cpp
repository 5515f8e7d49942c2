/*
 * Makes the simulator's screen components known to the scene reader by type name, with the fields
 * a scene file may set, and registers the home scene. Each field pairs a string with a member
 * pointer: the string is what scene files write, so changing it breaks the files that use it,
 * while the member behind it can be renamed freely. Registering the home scene registers the types
 * as well, whether or not that was done before.
 */
#include "scenario/SimulationScreens.h"

#include "scenario/AnimateButton.h"
#include "scenario/SimulationControllerUI.h"
#include "scenario/SimulationHomeUIController.h"
#include "scenario/Situation.h"

#include "app/ApplicationState.h"
#include "app/Constants.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

void registerSimulationScreenTypes(Engine::TypeRegistry& r)
{
    // Situation stands for the whole set: it is the first type added below, so finding it means
    // the others are taken as registered too. Adding Situation elsewhere beforehand would make
    // this skip the other three.
    if (r.find<Situation>())
        return;
    r.add<Situation, Engine::Component>("Situation")
        .field("situationText", &Situation::situationText)
        .field("description", &Situation::description)
        .field("separatorBar", &Situation::separatorBar)
        .field("btnScene", &Situation::btnScene)
        .field("check", &Situation::check)
        .field("isDone", &Situation::isDone);
    r.add<AnimateButton, Engine::Component>("AnimateButton").field("img", &AnimateButton::img).field("wasClicked", &AnimateButton::wasClicked);
    r.add<SimulationHomeUIController, Engine::Component>("SimulationHomeUIController").field("panelLoading", &SimulationHomeUIController::panelLoading);
    // Members left out of this list, such as changeCameraView, scenarioManager and the panels'
    // slide positions, get no value through these fields and are set in code. showingNavInfo is
    // listed, so a scene file can give it a starting value.
    r.add<SimulationControllerUI, Engine::Component>("SimulationControllerUI")
        .field("HUD", &SimulationControllerUI::HUD)
        .field("navInfoPanel", &SimulationControllerUI::navInfoPanel)
        .field("panelSituation", &SimulationControllerUI::panelSituation)
        .field("panelListSituations", &SimulationControllerUI::panelListSituations)
        .field("scrollBarSituations", &SimulationControllerUI::scrollBarSituations)
        .field("situation", &SimulationControllerUI::situation)
        .field("panelHelp", &SimulationControllerUI::panelHelp)
        .field("panelConfirmExit", &SimulationControllerUI::panelConfirmExit)
        .field("panelTutorials", &SimulationControllerUI::panelTutorials)
        .field("documentationVHF", &SimulationControllerUI::documentationVHF)
        .field("documentationGPS", &SimulationControllerUI::documentationGPS)
        .field("documentationGeneral", &SimulationControllerUI::documentationGeneral)
        .field("documentationNavig", &SimulationControllerUI::documentationNavig)
        .field("ratePanel", &SimulationControllerUI::ratePanel)
        .field("paneltuto02", &SimulationControllerUI::paneltuto02)
        .field("scenarioStepHelpButton", &SimulationControllerUI::scenarioStepHelpButton)
        .field("panelScenarioExit", &SimulationControllerUI::panelScenarioExit)
        .field("panelScenarioIntro", &SimulationControllerUI::panelScenarioIntro)
        .field("panelObjectives", &SimulationControllerUI::panelObjectives)
        .field("warningPanel", &SimulationControllerUI::warningPanel)
        .field("panelScenarioFail", &SimulationControllerUI::panelScenarioFail)
        .field("panelScenarioApproved", &SimulationControllerUI::panelScenarioApproved)
        .field("panelOptions", &SimulationControllerUI::panelOptions)
        .field("loadingPanel", &SimulationControllerUI::loadingPanel)
        .field("showingNavInfo", &SimulationControllerUI::showingNavInfo);
}

void registerSimulationHomeScene(Engine::Runtime& runtime)
{
    // The types come first, so their names are known by the time a load reads the scene file.
    registerSimulationScreenTypes(Engine::sceneTypes());
    registerSceneFileWithApplicationState(runtime.scenes(), std::string(Constants::SIMULATION_HOME_SCENE), "scenes/SimulationHome.xml");
}
