#pragma once

#include "scenario/ApprovalCondition.h"

namespace Simulation::Scenario {

// A condition on the radio or the plotter (abstract).
class DeviceApprovalCondition : public ApprovalCondition {
protected:
    DeviceApprovalCondition() = default;
};

}
