/*
 * Declares a plotter action without settings; it takes the plotter lookup from GPSAction.
 */
#pragma once

#include "scenario/actions/GPSAction.h"

namespace Simulation::Scenario {

// Breaks the plotter.
class SetGPSBrokeState final : public GPSAction {
public:
    std::string_view className() const override { return "SetGPSBrokeState"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
