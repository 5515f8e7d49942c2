#pragma once

#include "engine/core/WeakRef.h"

#include <functional>
#include <memory>

namespace Simulation::VHF {
class VHFDevice;
}

namespace Simulation::Scenario {

class ApprovalCondition;
class ScenarioManager;

// One report hook that a condition installs on the radio (a traffic decision, an internal test, a
// hand-keyed distress position, a distress cancel). A report reaches the condition only while the
// condition belongs to the step being played and the scenario is still running; the hook comes off
// the radio when the condition goes, so no later step or scenario is reported to.
class RadioHook {
public:
    using Slot = std::function<void(bool)> VHF::VHFDevice::*;

    RadioHook() = default;
    RadioHook(RadioHook const&) = delete;
    RadioHook& operator=(RadioHook const&) = delete;
    ~RadioHook() { remove(); }

    // Puts the hook in `slot` of the radio, replacing whatever was there; `onReport` hears the
    // radio's flag. Installing again replaces the previous installation.
    void install(ScenarioManager& manager, VHF::VHFDevice& radio, Slot slot, ApprovalCondition const& owner, std::function<void(bool)> onReport);
    // Takes the hook off the radio if it is still the one in its slot.
    void remove();
    // Whether this hook is the one in its slot now.
    bool installed() const;

private:
    std::shared_ptr<char> m_token;
    Engine::WeakRef<VHF::VHFDevice> m_radio;
    Slot m_slot { nullptr };
};

}
