#pragma once

#include "scenario/Action.h"
#include "scenario/ApprovalCondition.h"

#include <memory>
#include <vector>

namespace Simulation::Scenario {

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
};

}
