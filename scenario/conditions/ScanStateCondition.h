#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"
#include <limits>

#include <string>
#include <vector>

namespace Simulation::Scenario {

// Holds when the scan of the right kind runs over exactly the tagged channels given (or no scan runs, without `scanOn`); may fail the scenario after a time limit.
class ScanStateCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "ScanStateCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // Starts the clock of the time limit.
    void initCondition(ScenarioManager& manager) override;
    // More than `maxTime` seconds since the step began.
    bool timeOver() const;
    // The current plan's tagged channels are exactly `taggedChannels`.
    bool checkTaggedChannels() const;

    // A scan expected to run.
    bool scanOn { false };
    // The normal scan (else the priority scan).
    bool isNormalScan { false };
    // Fail the scenario once `maxTime` has passed without it holding.
    bool isTimeEnabled { false };
    // Time limit in seconds.
    double maxTime { 0 };
    // The channel numbers that must be tagged, no more and no fewer.
    std::vector<std::string> taggedChannels;
    // When the step began (real seconds since start-up); the earliest time until then.
    double startTime { -std::numeric_limits<double>::infinity() };
};

}
