#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

#include <string>

namespace Simulation::Scenario {

// Holds when the radio's dual-watch channel is `watchChannel`.
class DualWatchChannelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DualWatchChannelCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Channel number.
    std::string watchChannel;
};

}
