/*
 * Stores the trainee's answer when the radio reports it and judges it at the next evaluation.
 * initCondition must have installed the hook, or no answer arrives and the condition keeps
 * waiting.
 */
#include "scenario/conditions/TrafficCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool TrafficCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    if (!_userHasSelected)
        return false;
    if (_isTrafficSelected)
        return true;
    manager.scenarioFailed("decline");
    return false;
}

void TrafficCondition::initCondition(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = manager._VHFDevice.get())
        m_hook.install(manager, *radio, &VHF::VHFDevice::trafficConditionDLG, *this, [this](bool selected) { checkSelected(selected); });
}

// Only records the answer, so a refusal fails the scenario from evaluateCondition and not inside
// the radio's callback. A later answer replaces an earlier one.
void TrafficCondition::checkSelected(bool trafficSelected)
{
    _userHasSelected = true;
    _isTrafficSelected = trafficSelected;
}

}
