/*
 * Rebinds the radio and compares its display's dimmer level with both limits, ends included;
 * without a radio it does not hold.
 */
#include "scenario/conditions/VHFDimmerLevelCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool VHFDimmerLevelCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    return radio && minLevelDimmer <= radio->display().dimmerLevel() && radio->display().dimmerLevel() <= maxLevelDimmer;
}

}
