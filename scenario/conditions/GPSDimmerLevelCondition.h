#pragma once

#include "scenario/conditions/GPSApprovalCondition.h"

namespace Simulation::Scenario {

// Holds when the plotter display's brightness lies from `minLevelDimmer` to `maxLevelDimmer`.
class GPSDimmerLevelCondition final : public GPSApprovalCondition {
public:
    std::string_view className() const override { return "GPSDimmerLevelCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Lowest brightness.
    float minLevelDimmer { 0 };
    // Highest brightness.
    float maxLevelDimmer { 0 };
};

}
