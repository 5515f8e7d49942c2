#pragma once

#include "engine/routines/Routine.h"
#include "scenario/Action.h"
#include "scenario/ApprovalCondition.h"

#include <memory>
#include <vector>

namespace Simulation::Scenario {

class FinishedCommunicationCondition;

// One step of a guided scenario: the conditions the trainee must meet, and the actions that run
// once they all hold.
class ScenarioStep {
public:
    ScenarioStep() = default;

    // The actions, in order; each waits for the one before.
    std::vector<std::unique_ptr<Action>> _actions;
    // The conditions, in order; all are evaluated at every poll.
    std::vector<std::unique_ptr<ApprovalCondition>> _approvalConditions;
    // The help page of the step; -1 hides the help button.
    int helpIndex { -1 };

    // Evaluates every condition once, in order, without a short cut, ticking and unticking their
    // objective lines; true when all hold (and for a step without conditions).
    bool isStepCompleted(ScenarioManager& manager);
    // Runs the actions one after another, each registered with the manager and awaited.
    Engine::Routine executeActions(ScenarioManager& manager);
    // A voice message that did not block its step has ended, with the trainee's PTT held or not:
    // the first FinishedCommunicationCondition of the step learns it. No such condition, nothing.
    void checkCommApprovalCondition(bool pttHeld = false);
    // The step's FinishedCommunicationCondition (the message it waits for), or null.
    FinishedCommunicationCondition* messageWaitedFor();
};

}
