#pragma once

#include "radio/model/Position.h"
#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Places the yacht at `_pos`, measured from the origin that `_pos` itself carries.
class SetPlayerPosition final : public SceneAction {
public:
    std::string_view className() const override { return "SetPlayerPosition"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Where the yacht goes; give OffsetLat and OffsetLon of the scene origin.
    Position _pos;
};

}
