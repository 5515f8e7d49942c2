#pragma once

#include "engine/core/WeakRef.h"
#include "scenario/actions/DeviceAction.h"

namespace Simulation::VHF {
class VHFDevice;
}

namespace Simulation::Scenario {

// The base of the actions on the radio. Documents may name it: it then does nothing visible.
class VHFAction : public DeviceAction {
public:
    VHFAction() = default;

    std::string_view className() const override { return "VHFAction"; }
    // Binds `_device` to the scene's radio and waits one frame.
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The scene's radio, bound when the action runs; null when the scene has none.
    Engine::WeakRef<VHF::VHFDevice> _device;

protected:
    // Binds `_device`; the radio, or null.
    VHF::VHFDevice* bind(ScenarioManager& manager);
};

}
