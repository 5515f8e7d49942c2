/*
 * The routine takes the seconds by value, so changing waitingTime later does not alter a wait
 * already created.
 */
#include "scenario/actions/ActionWait.h"

namespace Simulation::Scenario {

namespace {

    Engine::Routine wait(int seconds) { co_await Engine::seconds(seconds); }

}

Engine::Routine ActionWait::executeAction(ScenarioManager&) { return wait(waitingTime); }

}
