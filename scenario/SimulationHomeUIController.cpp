/*
 * Wires the simulator's home screen: creation hides the loading panel and binds the two buttons by
 * name, start fills the labels when the application state exists, and a press either returns to
 * the main menu or begins one background load of the sea scene.
 */
#include "scenario/SimulationHomeUIController.h"

#include "scenario/UIBinding.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Labels.h"

void SimulationHomeUIController::onCreate()
{
    if (panelLoading)
        panelLoading->setActive(false);
    bindButton(
        gameObject(), "ToSimButton", [this] { ToSim(); }, "SimulationHome");
    bindButton(
        gameObject(), "ToMainMenuButton", [this] { ToMainMenu(); }, "SimulationHome");
}

void SimulationHomeUIController::onStart()
{
    if (GameManager* gm = GameManager::instance())
        Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
}

void SimulationHomeUIController::ToSim()
{
    playTapSound();
    if (panelLoading)
        panelLoading->setActive(true);
    // A second press while the sea scene loads changes nothing.
    if (m_loading)
        return;
    // Set before the routine starts and not cleared in this class, so one instance starts at most
    // one load.
    m_loading = true;
    startRoutine("LoadingLevelAsync", LoadingLevelAsync());
}

void SimulationHomeUIController::ToMainMenu()
{
    playTapSound();
    gameObject().runtime().scenes().loadScene(Constants::MAIN_MENU_SCENE);
}

Engine::Routine SimulationHomeUIController::LoadingLevelAsync()
{
    // The loading panel is drawn before the load begins.
    co_await Engine::seconds(0.5);
    auto load = gameObject().runtime().scenes().loadSceneAsync(Constants::SIMULATION);
    // A null handle ends the routine at once; otherwise it looks again every half second until the
    // load reports done.
    while (load && !load->isDone)
        co_await Engine::seconds(0.5);
}

void SimulationHomeUIController::describe(Engine::Description& out) const
{
    out.emplace_back("loading", m_loading ? "true" : "false");
}
