#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the trainee has pressed the start button of the intro panel.
class ButtonStartPressedCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "ButtonStartPressedCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }
};

}
