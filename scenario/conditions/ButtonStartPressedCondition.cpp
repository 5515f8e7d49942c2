/*
 * Reads the manager's start-button flag afresh at each evaluation and keeps no copy of it.
 */
#include "scenario/conditions/ButtonStartPressedCondition.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool ButtonStartPressedCondition::evaluateCondition(ScenarioManager& manager) { return manager.buttonPressed; }

void ButtonStartPressedCondition::initCondition(ScenarioManager&) { silenced(true); }

}
