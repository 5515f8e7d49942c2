#pragma once

#include "engine/core/WeakRef.h"
#include "scenario/conditions/DeviceApprovalCondition.h"

namespace Simulation::VHF {
class VHFDevice;
}

namespace Simulation::Scenario {

// The base of the conditions on the radio. Documents may name it: it then always holds.
class VHFApprovalCondition : public DeviceApprovalCondition {
public:
    VHFApprovalCondition() = default;

    std::string_view className() const override { return "VHFApprovalCondition"; }
    // Binds `_device` to the scene's radio; holds.
    bool evaluateCondition(ScenarioManager& manager) override;
    void initCondition(ScenarioManager&) override { }

    // The bound radio when it is switched on (a radio that is off is on no channel and sends
    // nothing), else null.
    VHF::VHFDevice* radioOn() const;

    // The scene's radio, bound at each evaluation; null when the scene has none.
    Engine::WeakRef<VHF::VHFDevice> _device;
};

}
