#pragma once

#include "scenario/actions/GPSAction.h"

namespace Simulation::Scenario {

// Sets the brightness of the plotter display and its data panel.
class SetGPSDimmerLevel final : public GPSAction {
public:
    std::string_view className() const override { return "SetGPSDimmerLevel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Emissive intensity.
    float dimmerLevel { 0 };
};

}
