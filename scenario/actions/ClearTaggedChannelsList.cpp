#include "scenario/actions/ClearTaggedChannelsList.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine ClearTaggedChannelsList::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        // The current plan's list is one of the three, emptied with them.
        radio->_taggedChannelsListInt.clear();
        radio->_taggedChannelsListUSA.clear();
        radio->_taggedChannelsListCAN.clear();
    }
    return oneFrame();
}

}
