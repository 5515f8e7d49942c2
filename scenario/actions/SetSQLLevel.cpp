#include "scenario/actions/SetSQLLevel.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetSQLLevel::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->setSQLLevel(_sqlLevel);
        radio->setSQLKnob(_sqlLevel);
    }
    return oneFrame();
}

}
