/*
 * Refreshes the weak radio reference from the manager on each run, so derived actions can use
 * bind() directly.
 */
#include "scenario/actions/VHFAction.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

VHF::VHFDevice* VHFAction::bind(ScenarioManager& manager)
{
    _device = manager._VHFDevice;
    return _device.get();
}

Engine::Routine VHFAction::executeAction(ScenarioManager& manager)
{
    bind(manager);
    return oneFrame();
}

}
