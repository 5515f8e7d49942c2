#include "scenario/conditions/UserAnswerCondition.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool UserAnswerCondition::evaluateCondition(ScenarioManager& manager)
{
    if (!manager.hasAnswered)
        return false;
    if (manager.correctOption) {
        manager.closeOptions();
        return true;
    }
    manager.scenarioFailed();
    return false;
}

}
