/*
 * Rebinds the radio on each evaluation and compares whether it is on with `powerOn`.
 */
#include "scenario/conditions/VHFStateCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool VHFStateCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    // A missing radio fails even when `powerOn` is false; one without a current state counts as
    // off.
    if (!radio)
        return false;
    bool on = radio->currentState() && radio->currentState()->isActiveState();
    return on == powerOn;
}

}
