#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the radio reports that the trainee completed a distress cancellation.
class DistressCancelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DistressCancelCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }
};

}
