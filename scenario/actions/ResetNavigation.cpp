/*
 * Resets the yacht through its Navigation component; with no yacht or no such component it only
 * passes the frame.
 */
#include "scenario/actions/ResetNavigation.h"

#include "scenario/ScenarioManager.h"
#include "world/Navigation.h"

namespace Simulation::Scenario {

Engine::Routine ResetNavigation::executeAction(ScenarioManager& manager)
{
    Engine::GameObject* yacht = manager.yatch1.get();
    if (auto* navigation = yacht ? yacht->getComponent<Navigation>() : nullptr)
        navigation->resetNavigation();
    return oneFrame();
}

}
