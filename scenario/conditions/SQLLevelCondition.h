#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds when the squelch level (knob level times 10) lies from `minLevel` to `maxLevel`.
class SQLLevelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "SQLLevelCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Lowest level.
    int minLevel { 0 };
    // Highest level.
    int maxLevel { 0 };
};

}
