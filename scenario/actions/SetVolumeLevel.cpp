/*
 * One value drives both the volume and its knob, so that the two agree after the action.
 */
#include "scenario/actions/SetVolumeLevel.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetVolumeLevel::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->reception().setVolumeLevel(volumeLevel);
        radio->reception().setVolumeKnob(volumeLevel);
    }
    return oneFrame();
}

}
