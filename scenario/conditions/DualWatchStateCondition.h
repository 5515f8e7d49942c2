#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"
#include <limits>

#include <string>

namespace Simulation::Scenario {

// Holds when dual watch is on with `watchChannel` (or off, without `dwOn`); may fail the scenario after a time limit.
class DualWatchStateCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DualWatchStateCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // Starts the clock of the time limit.
    void initCondition(ScenarioManager& manager) override;
    // More than `maxTime` seconds since the step began.
    bool timeOver() const;

    // Dual watch expected on.
    bool dwOn { false };
    // Fail the scenario once `maxTime` has passed without it holding.
    bool isTimeEnabled { false };
    // Time limit in seconds.
    double maxTime { 0 };
    // Channel watched besides 16.
    std::string watchChannel;
    // When the step began (real seconds since start-up); the earliest time until then.
    double startTime { -std::numeric_limits<double>::infinity() };
};

}
