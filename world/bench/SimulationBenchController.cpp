#include "world/bench/SimulationBenchController.h"

#include "app/GameManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Labels.h"
#include "radio/unit/VHFDevice.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"
#include "world/TrailsController.h"

namespace Simulation {

void SimulationBenchController::onCreate()
{
    if (VHF::VHFDevice* device = radio.get()) {
        device->mmsi(mmsi);
        device->antennaHeigth = antennaHeigth;
        device->initializeDevice();
    }
    if (Engine::GameObject* yacht = yatch1.get())
        if (auto* navigation = yacht->getComponent<Navigation>())
            navigation->setSceneOrigin(centerLatitude, centerLongitude);
    // The warnings read in the trainee's language when the application state is there (it is not
    // when the scene is opened on its own, which keeps the English of the scene file).
    if (GameManager* gm = GameManager::instance())
        Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
    // Before any ship starts, so that each finds its first route through the hook.
    if (Engine::GameObject* npc = gameObject().runtime().find("NPC", true))
        for (auto* ship : npc->getComponentsInChildren<NPCNavigation>(true))
            ship->onGetNewRoute = [this] { return onGetRoute(); };
}

Engine::GameObject* SimulationBenchController::onGetRoute()
{
    if (routes.empty())
        return nullptr;
    int count = static_cast<int>(routes.size());
    int index = 0;
    if (count > 1)
        index = std::uniform_int_distribution<int>(0, count - 2)(m_rndGenerator);
    ++m_routesServed;
    return routes[static_cast<std::size_t>(index)].get();
}

void SimulationBenchController::setNavigationStatus(bool status)
{
    if (Engine::GameObject* yacht = yatch1.get())
        if (auto* navigation = yacht->getComponent<Navigation>()) {
            navigation->setEnabled(status);
            navigation->setTrailsStatus(status);
        }
    if (Engine::GameObject* npc = gameObject().runtime().find("NPC", true))
        for (auto* ship : npc->getComponentsInChildren<NPCNavigation>(true))
            ship->setEnabled(status);
}

void SimulationBenchController::describe(Engine::Description& out) const
{
    out.emplace_back("routes", std::to_string(routes.size()));
    out.emplace_back("routesServed", std::to_string(m_routesServed));
}

}
