#include "scenario/SimulationScreens.h"

#include "scenario/AnimateButton.h"
#include "scenario/SimulationControllerUI.h"
#include "scenario/SimulationHomeUIController.h"
#include "scenario/Situation.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace {

// Opened straight from the command line, the home screen comes up without the main menu before
// it; it then brings up the application state the main menu would have made (the database, the
// language and the labels), so it reads in the trainee's language.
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
        Engine::Log::warning(std::string("simulator: no tap sound: ") + e.what());
    }
    manager.addComponent<GameManager>().versionToCheck = GameManager::kExpectedDatabaseVersion;
}

}

void registerSimulationScreenTypes(Engine::TypeRegistry& r)
{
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
    registerSimulationScreenTypes(Engine::sceneTypes());
    runtime.scenes().registerScene(std::string(Constants::SIMULATION_HOME_SCENE), [](Engine::Runtime& rt) {
        ensureApplicationState(rt);
        Engine::loadSceneFile(rt, "scenes/SimulationHome.xml");
    });
}
