#pragma once

#include "radio/model/Position.h"
#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Places the yacht at `_pos`, measured from the origin that `_pos` itself carries.
class SetPlayerPosition final : public SceneAction {
public:
    std::string_view className() const override { return "SetPlayerPosition"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Where the yacht goes; give OffsetLat and OffsetLon of the scene origin.
    Position _pos;
};

}
