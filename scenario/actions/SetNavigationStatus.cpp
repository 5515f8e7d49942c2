/*
 * Switches the yacht's Navigation component on or off and leaves the yacht object itself as it is;
 * without either it changes nothing.
 */
#include "scenario/actions/SetNavigationStatus.h"

#include "scenario/ScenarioManager.h"
#include "world/Navigation.h"

namespace Simulation::Scenario {

Engine::Routine SetNavigationStatus::executeAction(ScenarioManager& manager)
{
    Engine::GameObject* yacht = manager.yatch1.get();
    if (auto* navigation = yacht ? yacht->getComponent<Navigation>() : nullptr)
        navigation->setEnabled(status);
    return oneFrame();
}

}
