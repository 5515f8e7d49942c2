/*
 * Forwards the wake setting to the yacht's Navigation component; with no yacht or no such
 * component the setting is dropped.
 */
#include "scenario/actions/SetWaterTrails.h"

#include "scenario/ScenarioManager.h"
#include "world/Navigation.h"

namespace Simulation::Scenario {

Engine::Routine SetWaterTrails::executeAction(ScenarioManager& manager)
{
    Engine::GameObject* yacht = manager.yatch1.get();
    if (auto* navigation = yacht ? yacht->getComponent<Navigation>() : nullptr)
        navigation->setTrailsStatus(waterTrailsEnabled);
    return oneFrame();
}

}
