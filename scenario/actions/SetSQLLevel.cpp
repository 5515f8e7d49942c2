/*
 * Gives the squelch and its knob the same value, so that the knob shows the level in use.
 */
#include "scenario/actions/SetSQLLevel.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetSQLLevel::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->reception().setSQLLevel(_sqlLevel);
        radio->reception().setSQLKnob(_sqlLevel);
    }
    return oneFrame();
}

}
