#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

#include <string>

namespace Simulation::Scenario {

// Holds when the radio's dual-watch channel is `watchChannel`.
class DualWatchChannelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DualWatchChannelCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }

    // Channel number.
    std::string watchChannel;
};

}
