/*
 * Waits until the panel has an answer. Evaluating has side effects: a correct answer closes the
 * options, a wrong one fails the scenario.
 */
#include "scenario/conditions/UserAnswerCondition.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool UserAnswerCondition::evaluateCondition(ScenarioManager& manager)
{
    if (!manager.panels().hasAnswered)
        return false;
    if (manager.panels().correctOption) {
        manager.panels().closeOptions();
        return true;
    }
    manager.scenarioFailed("answer");
    return false;
}

}
