/*
 * Writes one emissive intensity to the plotter's two screen materials; each is checked on its own,
 * so a missing one does not keep the other from being set.
 */
#include "scenario/actions/SetGPSDimmerLevel.h"

#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetGPSDimmerLevel::executeAction(ScenarioManager& manager)
{
    if (GPS::GPSDevice* plotter = bind(manager)) {
        if (auto material = plotter->displayMaterial())
            material->setFloat("_EmissiveIntensity", dimmerLevel);
        if (auto material = plotter->dataPageMaterial())
            material->setFloat("_EmissiveIntensity", dimmerLevel);
    }
    return oneFrame();
}

}
