/*
 * Stores the scene's GPS device for derived conditions and holds even when there is none.
 */
#include "scenario/conditions/GPSApprovalCondition.h"

#include "scenario/ScenarioManager.h"
#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

bool GPSApprovalCondition::evaluateCondition(ScenarioManager& manager)
{
    _device = manager._GPSDevice;
    return true;
}

}
