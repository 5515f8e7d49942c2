/*
 * Gives the radio's reception a squelch threshold for the named channel, without tuning to that
 * channel.
 */
#include "scenario/actions/SetSQLNullLevel.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetSQLNullLevel::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->reception().setSQLNullLevel(nullLevel, channelNumber);
    }
    return oneFrame();
}

}
