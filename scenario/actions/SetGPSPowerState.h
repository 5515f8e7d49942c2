#pragma once

#include "scenario/actions/GPSAction.h"

namespace Simulation::Scenario {

// Starts the plotter up or switches it off.
class SetGPSPowerState final : public GPSAction {
public:
    std::string_view className() const override { return "SetGPSPowerState"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // On.
    bool powerOn { false };
};

}
