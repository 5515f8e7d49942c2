#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

#include <string>

namespace Simulation::Scenario {

// Holds when the radio is tuned to the channel numbered `channelNumber`.
class CurrentChannelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "CurrentChannelCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Channel number as shown ("16", "72").
    std::string channelNumber;
};

}
