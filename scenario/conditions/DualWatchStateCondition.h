#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

#include <string>

namespace Simulation::Scenario {

// Holds when dual watch is on with `watchChannel` (or off, without `dwOn`); may fail the scenario after a time limit.
class DualWatchStateCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DualWatchStateCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }

    // Dual watch expected on.
    bool dwOn { false };
    // Fail the scenario once `maxTime` has passed without it holding.
    bool isTimeEnabled { false };
    // Time limit in seconds.
    double maxTime { 0 };
    // Channel watched besides 16.
    std::string watchChannel;
};

}
