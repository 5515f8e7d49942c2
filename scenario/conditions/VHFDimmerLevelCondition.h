#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds when the radio's dimmer level lies from `minLevelDimmer` to `maxLevelDimmer`.
class VHFDimmerLevelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "VHFDimmerLevelCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Lowest level.
    int minLevelDimmer { 0 };
    // Highest level.
    int maxLevelDimmer { 0 };
};

}
