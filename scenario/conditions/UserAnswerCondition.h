#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"

namespace Simulation::Scenario {

// Holds when the trainee answered the question panel correctly; a wrong answer fails the scenario.
class UserAnswerCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "UserAnswerCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
};

}
