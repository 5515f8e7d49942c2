/*
 * Rebinds the plotter on each evaluation and compares whether it is on with `powerOn`.
 */
#include "scenario/conditions/GPSStateCondition.h"

#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

bool GPSStateCondition::evaluateCondition(ScenarioManager& manager)
{
    GPSApprovalCondition::evaluateCondition(manager);
    GPS::GPSDevice* plotter = _device.get();
    // A missing plotter fails even when `powerOn` is false, whereas a plotter without a current
    // state counts as off.
    if (!plotter)
        return false;
    bool on = plotter->currentState() && plotter->currentState()->isActiveState();
    return on == powerOn;
}

}
