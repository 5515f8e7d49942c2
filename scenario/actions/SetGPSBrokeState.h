#pragma once

#include "scenario/actions/GPSAction.h"

namespace Simulation::Scenario {

// Breaks the plotter.
class SetGPSBrokeState final : public GPSAction {
public:
    std::string_view className() const override { return "SetGPSBrokeState"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }
};

}
