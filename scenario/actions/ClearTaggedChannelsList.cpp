#include "scenario/actions/ClearTaggedChannelsList.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine ClearTaggedChannelsList::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        // The current plan's list is one of the three, emptied with them.
        radio->channels()._taggedChannelsListInt.clear();
        radio->channels()._taggedChannelsListUSA.clear();
        radio->channels()._taggedChannelsListCAN.clear();
    }
    return oneFrame();
}

}
