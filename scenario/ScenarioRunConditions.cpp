// The two conditions the runner itself feeds: the start button and the end of a voice message.
#include "scenario/ScenarioManager.h"
#include "scenario/Timer.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"

namespace Simulation::Scenario {

bool ButtonStartPressedCondition::evaluateCondition(ScenarioManager& manager) { return manager.buttonPressed; }

bool FinishedCommunicationCondition::evaluateCondition(ScenarioManager& manager)
{
    if (!isFinished)
        return false;
    if (Timer* timer = manager.timer.get())
        timer->resumeTimer();
    return true;
}

}
