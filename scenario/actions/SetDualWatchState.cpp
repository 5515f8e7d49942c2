/*
 * Sends the radio one of two state events; ending dual watch sends the same event as
 * SetVHFPowerState does for switching on.
 */
#include "scenario/actions/SetDualWatchState.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::Scenario {

Engine::Routine SetDualWatchState::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->changeState(dwOn ? VHF::VHFStateEvents::VHFDWEVENT : VHF::VHFStateEvents::VHFONEVENT);
    }
    return oneFrame();
}

}
