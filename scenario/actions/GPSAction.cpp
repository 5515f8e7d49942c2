/*
 * Looks the plotter up afresh on each run, so a derived action must call `bind` before it uses
 * `_device`.
 */
#include "scenario/actions/GPSAction.h"

#include "scenario/ScenarioManager.h"
#include "world/gps/GPSDevice.h"

namespace Simulation::Scenario {

GPS::GPSDevice* GPSAction::bind(ScenarioManager& manager)
{
    _device = manager._GPSDevice;
    return _device.get();
}

Engine::Routine GPSAction::executeAction(ScenarioManager& manager)
{
    bind(manager);
    return oneFrame();
}

}
