#pragma once

#include "scenario/conditions/GPSApprovalCondition.h"

namespace Simulation::Scenario {

// Holds when the plotter is switched on exactly when `powerOn` is true.
class GPSStateCondition final : public GPSApprovalCondition {
public:
    std::string_view className() const override { return "GPSStateCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // The plotter expected on.
    bool powerOn { false };
};

}
