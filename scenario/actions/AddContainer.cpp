/*
 * Has the manager add the container during the call itself, before the returned routine is run.
 */
#include "scenario/actions/AddContainer.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine AddContainer::executeAction(ScenarioManager& manager)
{
    manager.addContainer();
    return oneFrame();
}

}
