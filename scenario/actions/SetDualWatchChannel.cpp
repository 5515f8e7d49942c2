/*
 * Stores the channel for dual watch only; starting the watch is left to SetDualWatchState.
 */
#include "scenario/actions/SetDualWatchChannel.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetDualWatchChannel::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->scan()._watchChannel = watchChannel;
    }
    return oneFrame();
}

}
