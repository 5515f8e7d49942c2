#include "scenario/actions/SetSkyBox.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "scenario/ScenarioManager.h"
#include "world/ChangeSkybox.h"

namespace Simulation::Scenario {

Engine::Routine SetSkyBox::executeAction(ScenarioManager& manager)
{
    // The sky changer beside the controller, or else the one the sea scene keeps on its own object.
    ChangeSkybox* sky = manager.gameObject().getComponent<ChangeSkybox>();
    if (!sky)
        sky = manager.gameObject().runtime().findObjectOfType<ChangeSkybox>();
    if (sky)
        sky->ChangeSky(isNight);
    else
        Engine::Log::warning(std::string("SetSkyBox: the scene has no sky changer; the ") + (isNight ? "night" : "next day look") + " is not shown");
    return oneFrame();
}

}
