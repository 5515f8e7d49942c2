/*
 * Clears both of the radio's sent-call lists, distress and others, or does nothing when `bind`
 * gives no radio.
 */
#include "scenario/actions/ClearTxMemory.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine ClearTxMemory::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->logs().txMemoryDistressMessages.clear();
        radio->logs().txMemoryOthersMessages.clear();
    }
    return oneFrame();
}

}
