#include "scenario/actions/SetGPSPowerState.h"

#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetGPSPowerState::executeAction(ScenarioManager& manager)
{
    // Switching on goes through the start-up, as the power key does.
    if (GPS::GPSDevice* plotter = bind(manager))
        plotter->changeState(powerOn ? GPS::GPSEventsState::GPSINITIALIZEDEVENT : GPS::GPSEventsState::GPSOFFEVENT);
    return oneFrame();
}

}
