#include "scenario/conditions/VHFApprovalCondition.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool VHFApprovalCondition::evaluateCondition(ScenarioManager& manager)
{
    _device = manager._VHFDevice;
    return true;
}

}
