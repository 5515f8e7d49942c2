#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

#include <string>

namespace Simulation::Scenario {

// Holds when the radio is on and tuned to the channel numbered `channelNumber` (a radio switched off
// listens on no channel, whatever channel it shows again when switched on).
class CurrentChannelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "CurrentChannelCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Channel number as shown ("16", "72").
    std::string channelNumber;
};

}
