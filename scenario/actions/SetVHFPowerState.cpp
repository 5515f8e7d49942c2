/*
 * Switches the radio by sending it an on or off event, so the change goes through the radio's own
 * states.
 */
#include "scenario/actions/SetVHFPowerState.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::Scenario {

Engine::Routine SetVHFPowerState::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->changeState(_powerOn ? VHF::VHFStateEvents::VHFONEVENT : VHF::VHFStateEvents::VHFOFFEVENT);
    }
    return oneFrame();
}

}
