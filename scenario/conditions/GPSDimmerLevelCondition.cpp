/*
 * Rebinds the plotter through the base class, then compares the emissive intensity of its display
 * material with both limits, ends included. Without a plotter or a material it does not hold.
 */
#include "scenario/conditions/GPSDimmerLevelCondition.h"

#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

bool GPSDimmerLevelCondition::evaluateCondition(ScenarioManager& manager)
{
    GPSApprovalCondition::evaluateCondition(manager);
    GPS::GPSDevice* plotter = _device.get();
    auto material = plotter ? plotter->displayMaterial() : nullptr;
    if (!material)
        return false;
    float level = material->getFloat("_EmissiveIntensity");
    return minLevelDimmer <= level && level <= maxLevelDimmer;
}

}
