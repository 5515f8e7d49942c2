#pragma once

#include "engine/core/WeakRef.h"
#include "scenario/conditions/DeviceApprovalCondition.h"

namespace Simulation::GPS {
class GPSDevice;
}

namespace Simulation::Scenario {

// The base of the conditions on the plotter. Documents may name it: it then always holds.
class GPSApprovalCondition : public DeviceApprovalCondition {
public:
    GPSApprovalCondition() = default;

    std::string_view className() const override { return "GPSApprovalCondition"; }
    // Binds `_device` to the scene's plotter; holds.
    bool evaluateCondition(ScenarioManager& manager) override;
    void initCondition(ScenarioManager&) override { }

    // The scene's plotter, bound at each evaluation; null when the scene has none.
    Engine::WeakRef<GPS::GPSDevice> _device;
};

}
