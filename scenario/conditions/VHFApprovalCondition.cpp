/*
 * Takes the radio from the manager into `_device`. A derived condition must run this evaluation
 * before it reads `_device` or calls radioOn().
 */
#include "scenario/conditions/VHFApprovalCondition.h"

#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool VHFApprovalCondition::evaluateCondition(ScenarioManager& manager)
{
    _device = manager._VHFDevice;
    return true;
}

VHF::VHFDevice* VHFApprovalCondition::radioOn() const
{
    VHF::VHFDevice* radio = _device.get();
    // A radio without a current state counts as off.
    return radio && radio->currentState() && radio->currentState()->isActiveState() ? radio : nullptr;
}

}
