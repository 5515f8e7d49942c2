#pragma once

#include "scenario/ApprovalCondition.h"

namespace Simulation::Scenario {

// The base of the conditions on the scenario itself (start button, time, answers, squelch guard,
// finished voice). It has no test of its own: named by itself in a document it never holds, which
// leaves the run waiting for the countdown or the trainee rather than breaking it off.
class ScenarioApprovalCondition : public ApprovalCondition {
public:
    ScenarioApprovalCondition() = default;

    std::string_view className() const override { return "ScenarioApprovalCondition"; }
    bool evaluateCondition(ScenarioManager&) override { return false; }
    void initCondition(ScenarioManager&) override { }
};

}
