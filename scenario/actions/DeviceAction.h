#pragma once

#include "scenario/Action.h"

namespace Simulation::Scenario {

// An action on the radio or the plotter (abstract).
class DeviceAction : public Action {
protected:
    DeviceAction() = default;
};

}
