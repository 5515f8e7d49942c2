#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once more than `timeToWait` seconds have passed since its step began.
class TimeElapsedCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "TimeElapsedCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }

    // Seconds to wait.
    double timeToWait { 0 };
};

}
