#pragma once

#include "scenario/conditions/DeviceApprovalCondition.h"

namespace Simulation::Scenario {

// The base of the conditions on the radio. Documents may name it: it then always holds.
class VHFApprovalCondition : public DeviceApprovalCondition {
public:
    VHFApprovalCondition() = default;

    std::string_view className() const override { return "VHFApprovalCondition"; }
    bool evaluateCondition(ScenarioManager&) override { return true; }
    void initCondition(ScenarioManager&) override { }
};

}
