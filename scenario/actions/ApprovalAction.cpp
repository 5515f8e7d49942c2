#include "scenario/actions/ApprovalAction.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

namespace {

    // The trainee sees the last objective ticked before the approval panel covers it.
    Engine::Routine approve(Engine::WeakRef<ScenarioManager> manager)
    {
        co_await Engine::seconds(4);
        if (manager)
            manager->scenarioApproved();
        co_await Engine::nextFrame();
    }

}

Engine::Routine ApprovalAction::executeAction(ScenarioManager& manager) { return approve(manager.refAs<ScenarioManager>()); }

}
