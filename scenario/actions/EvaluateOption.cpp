/*
 * Ends after one frame and leaves the manager untouched.
 */
#include "scenario/actions/EvaluateOption.h"

namespace Simulation::Scenario {

Engine::Routine EvaluateOption::executeAction(ScenarioManager&) { return oneFrame(); }

}
