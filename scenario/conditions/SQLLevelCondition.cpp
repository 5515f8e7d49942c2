/*
 * Rebinds the radio and has its reception test the squelch against both limits; without a radio it
 * does not hold.
 */
#include "scenario/conditions/SQLLevelCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool SQLLevelCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    return radio && radio->reception().squelchWithin(static_cast<float>(minLevel), static_cast<float>(maxLevel));
}

}
