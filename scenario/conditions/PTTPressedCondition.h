#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds while the PTT key is held.
class PTTPressedCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "PTTPressedCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
};

}
