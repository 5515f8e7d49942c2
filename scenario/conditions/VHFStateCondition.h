#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds when the radio is switched on exactly when `powerOn` is true.
class VHFStateCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "VHFStateCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // The radio expected on.
    bool powerOn { false };
};

}
