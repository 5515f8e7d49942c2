/*
 * Builds a new entry from `message` at the end of the radio's list of other received calls.
 */
#include "scenario/actions/SetRxMessage.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetRxMessage::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->logs().rxMemoryOthersMessages.emplace_back(message);
    }
    return oneFrame();
}

}
