#include "scenario/actions/DisableWheel.h"

#include "engine/core/Runtime.h"
#include "scenario/ScenarioManager.h"
#include "world/Navigation.h"
#include "world/ShipWheelController.h"

namespace Simulation::Scenario {

Engine::Routine DisableWheel::executeAction(ScenarioManager& manager)
{
    // The bridge wheel, named "SteerWheel" or else the yacht's own; the on-screen wheel that turns
    // with it follows, so that the trainee cannot steer with either.
    ShipWheelController* wheel = nullptr;
    if (Engine::GameObject* named = manager.gameObject().runtime().find("SteerWheel", true))
        wheel = named->getComponent<ShipWheelController>();
    if (!wheel)
        if (Engine::GameObject* yacht = manager.yatch1.get())
            if (auto* navigation = yacht->getComponent<Navigation>())
                wheel = navigation->wheel.get();
    if (wheel) {
        wheel->isResponding = !disable;
        if (ShipWheelController* other = wheel->otherWheel.get())
            other->isResponding = !disable;
    }
    return oneFrame();
}

}
