#include "scenario/actions/SetCameraPosition.h"

#include "engine/core/Log.h"

namespace Simulation::Scenario {

Engine::Routine SetCameraPosition::executeAction(ScenarioManager&)
{
    Engine::Log::warning("SetCameraPosition: the scene has no camera views");
    return oneFrame();
}

}
