#include "scenario/actions/ClearRxMemory.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine ClearRxMemory::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->rxMemoryDistressMessages.clear();
        radio->rxMemoryOthersMessages.clear();
    }
    return oneFrame();
}

}
