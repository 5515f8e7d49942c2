#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

#include <string>

namespace Simulation::Scenario {

// Holds when the radio is on and tuned to `channel` with its transmit power as `fullPower` says.
class FullPowerCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "FullPowerCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Full power expected (else low).
    bool fullPower { false };
    // Channel number.
    std::string channel;
};

}
