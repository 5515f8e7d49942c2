#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the trainee has pressed the start button of the intro panel.
class ButtonStartPressedCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "ButtonStartPressedCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // In a later step the start button is long pressed: the line ticks without the sound.
    void initCondition(ScenarioManager&) override { silenced(true); }
};

}
