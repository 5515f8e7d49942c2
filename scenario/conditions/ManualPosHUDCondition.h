#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds when the position the radio shows is within `distance` of the yacht's true position and,
// with `timeKnown`, the radio also has the time of that position (not "88:88").
class ManualPosHUDCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "ManualPosHUDCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Greatest distance in nautical miles.
    double distance { 0 };
    // The time must be keyed in too: a distress alert carries the time of its position.
    bool timeKnown { false };
};

}
