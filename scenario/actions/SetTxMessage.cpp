/*
 * Adds `message` at the end of the sent list for other calls; it transmits nothing itself.
 */
#include "scenario/actions/SetTxMessage.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetTxMessage::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->logs().txMemoryOthersMessages.emplace_back(message);
    }
    return oneFrame();
}

}
