/*
 * Finds the container by the object name "Container" and has the manager destroy the one object
 * found; with none, the step just returns its routine.
 */
#include "scenario/actions/ClearScene.h"

#include "engine/core/Runtime.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine ClearScene::executeAction(ScenarioManager& manager)
{
    if (Engine::GameObject* container = manager.gameObject().runtime().find("Container"))
        manager.destroyObject(*container);
    return oneFrame();
}

}
