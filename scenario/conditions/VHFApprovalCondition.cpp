#include "scenario/conditions/VHFApprovalCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool VHFApprovalCondition::evaluateCondition(ScenarioManager& manager)
{
    _device = manager._VHFDevice;
    return true;
}

}
