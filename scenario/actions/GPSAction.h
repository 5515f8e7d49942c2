#pragma once

#include "engine/core/WeakRef.h"
#include "scenario/actions/DeviceAction.h"

namespace Simulation::GPS {
class GPSDevice;
}

namespace Simulation::Scenario {

// The base of the actions on the plotter. Documents may name it: it then does nothing visible.
class GPSAction : public DeviceAction {
public:
    GPSAction() = default;

    std::string_view className() const override { return "GPSAction"; }
    // Binds `_device` to the scene's plotter and waits one frame.
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The scene's plotter, bound when the action runs; null when the scene has none.
    Engine::WeakRef<GPS::GPSDevice> _device;

protected:
    // Binds `_device`; the plotter, or null.
    GPS::GPSDevice* bind(ScenarioManager& manager);
};

}
