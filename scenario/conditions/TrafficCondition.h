#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the trainee accepts a received traffic call; declining it fails the scenario.
class TrafficCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "TrafficCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }
};

}
