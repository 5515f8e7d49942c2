#include "scenario/NPCDialog.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine NPCDialog::executeAction(ScenarioManager& manager)
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        Engine::Routine routine = _actions[i]->executeAction(manager);
        if (!routine.valid()) {
            co_await Engine::nextFrame();
            continue;
        }
        Engine::RoutineHandle handle = manager.startAndRegister(std::move(routine));
        co_await handle;
    }
}

}
