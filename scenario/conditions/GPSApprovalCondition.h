#pragma once

#include "scenario/conditions/DeviceApprovalCondition.h"

namespace Simulation::Scenario {

// The base of the conditions on the plotter. Documents may name it: it then always holds.
class GPSApprovalCondition : public DeviceApprovalCondition {
public:
    GPSApprovalCondition() = default;

    std::string_view className() const override { return "GPSApprovalCondition"; }
    bool evaluateCondition(ScenarioManager&) override { return true; }
    void initCondition(ScenarioManager&) override { }
};

}
