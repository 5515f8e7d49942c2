#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"

namespace Simulation::Scenario {

// A guard: holds while the squelch level stays at or below `limit`, and fails the scenario above it.
class SQLLimitCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "SQLLimitCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Highest squelch level allowed.
    int limit { 0 };
};

}
