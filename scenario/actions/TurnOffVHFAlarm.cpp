/*
 * Stops the distress-acknowledgement sound through the radio's reception; without a radio the
 * action still takes its frame.
 */
#include "scenario/actions/TurnOffVHFAlarm.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine TurnOffVHFAlarm::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->reception().stopDistressACKReceivedSound();
    }
    return oneFrame();
}

}
