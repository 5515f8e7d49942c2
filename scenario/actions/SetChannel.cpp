/*
 * Tunes the radio, then updates its channel interface; the update comes second so that it works
 * from the new channel.
 */
#include "scenario/actions/SetChannel.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetChannel::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->channels().setChannel(channelNumber);
        radio->channels().updateChannelInterface();
    }
    return oneFrame();
}

}
