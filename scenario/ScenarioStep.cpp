/*
 * Polls the conditions of one scenario step and hands over its actions to be run. Each condition's
 * check flag keeps the last answer, which the objective list mirrors. The end of a voice message
 * comes in from outside the poll and is stored in the condition that waits for it, to be seen at
 * the next poll.
 */
#include "scenario/ScenarioStep.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "scenario/ScenarioManager.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"

namespace Simulation::Scenario {

bool ScenarioStep::isStepCompleted(ScenarioManager& manager)
{
    if (_approvalConditions.empty())
        return true;
    bool all = true;
    // Every condition is evaluated at every poll, even after one has failed: some watch the radio
    // and must see each poll, and each keeps its own objective line up to date.
    for (auto& condition : _approvalConditions) {
        bool holds = condition->evaluateCondition(manager);
        if (!holds) {
            all = false;
            condition->check(false);
            manager.panels().uncheckObjective(condition->conditionOrder());
        } else if (!condition->check()) {
            // The flag still holds the answer of the poll before, so the tick and the sound come
            // on the change from unmet to met and are not repeated while the condition holds. One
            // that lapses and is met again sounds again.
            condition->check(true);
            manager.panels().checkObjective(condition->conditionOrder());
            if (!condition->silenced())
                if (Engine::GameObject* answered = manager.gameObject().runtime().find("AudioSourceAnswered"))
                    if (auto* source = answered->getComponent<Engine::AudioSource>())
                        source->play();
        }
    }
    return all;
}

Engine::Routine ScenarioStep::executeActions(ScenarioManager& manager)
{
    return runActions(_actions, manager);
}

void ScenarioStep::checkCommApprovalCondition(bool pttHeld)
{
    if (FinishedCommunicationCondition* message = messageWaitedFor()) {
        message->isFinished = true;
        message->pttHeldAtEnd = pttHeld;
    }
}

FinishedCommunicationCondition* ScenarioStep::messageWaitedFor()
{
    for (auto& condition : _approvalConditions)
        if (condition->className() == "FinishedCommunicationCondition")
            return static_cast<FinishedCommunicationCondition*>(condition.get());
    return nullptr;
}

}
