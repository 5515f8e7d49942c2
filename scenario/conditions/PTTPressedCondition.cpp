#include "scenario/conditions/PTTPressedCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool PTTPressedCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    return radio && radio->_isPTTPressed;
}

}
