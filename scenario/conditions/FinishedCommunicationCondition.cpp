#include "scenario/conditions/FinishedCommunicationCondition.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool FinishedCommunicationCondition::evaluateCondition(ScenarioManager& manager)
{
    if (!isFinished)
        return false;
    // The countdown stood still while the voice played.
    if (auto* timer = manager.timer.get())
        timer->resumeTimer();
    return true;
}

}
