/*
 * Measures real time from the call of initCondition. Before that call `startTime` is minus
 * infinity, so any finite wait counts as over.
 */
#include "scenario/conditions/TimeElapsedCondition.h"

#include "engine/core/Time.h"

namespace Simulation::Scenario {

bool TimeElapsedCondition::evaluateCondition(ScenarioManager&) { return timeElapsed(); }

void TimeElapsedCondition::initCondition(ScenarioManager&) { startTime = Engine::Time::realtimeSinceStartup(); }

bool TimeElapsedCondition::timeElapsed() const { return Engine::Time::realtimeSinceStartup() - startTime > timeToWait; }

}
