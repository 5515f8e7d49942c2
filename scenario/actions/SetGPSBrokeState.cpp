/*
 * Sends the plotter its broken event, or does nothing when the scene has no plotter.
 */
#include "scenario/actions/SetGPSBrokeState.h"

#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetGPSBrokeState::executeAction(ScenarioManager& manager)
{
    if (GPS::GPSDevice* plotter = bind(manager))
        plotter->changeState(GPS::GPSEventsState::GPSBROKEEVENT);
    return oneFrame();
}

}
