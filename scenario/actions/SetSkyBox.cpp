#include "scenario/actions/SetSkyBox.h"

#include "engine/core/Log.h"

namespace Simulation::Scenario {

Engine::Routine SetSkyBox::executeAction(ScenarioManager&)
{
    Engine::Log::warning("SetSkyBox: the scene has no sky changer");
    return oneFrame();
}

}
