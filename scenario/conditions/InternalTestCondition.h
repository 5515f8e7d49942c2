#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the radio reports all four internal tests done.
class InternalTestCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "InternalTestCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }
};

}
