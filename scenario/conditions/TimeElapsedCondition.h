#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"
#include <limits>

namespace Simulation::Scenario {

// Holds once more than `timeToWait` seconds have passed since its step began.
class TimeElapsedCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "TimeElapsedCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // Starts the clock.
    void initCondition(ScenarioManager& manager) override;
    // More than `timeToWait` seconds since the step began.
    bool timeElapsed() const;

    // Seconds to wait.
    double timeToWait { 0 };
    // When the step began (real seconds since start-up); the earliest time until then.
    double startTime { -std::numeric_limits<double>::infinity() };
};

}
