/*
 * Clears the distress log and the log of other calls during the call itself; when bind yields no
 * radio, nothing is cleared and the step still returns its routine.
 */
#include "scenario/actions/ClearRxMemory.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine ClearRxMemory::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->logs().rxMemoryDistressMessages.clear();
        radio->logs().rxMemoryOthersMessages.clear();
    }
    return oneFrame();
}

}
