#pragma once

#include "scenario/Action.h"

namespace Simulation::Scenario {

// An action on the scene rather than on a device (abstract).
class SceneAction : public Action {
protected:
    SceneAction() = default;
};

}
