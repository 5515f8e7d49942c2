#pragma once

#include "engine/scene/TypeRegistry.h"

#include <memory>

namespace Simulation::VHF {

class VHFDevice;
class VHFDSCServices;

// What the DSC part of the radio (dsc/ and dsc/screens/, built above the radio unit) gives every
// radio: the radio unit creates these without seeing their classes. The DSC part fills this table
// once at start-up (installDSC() in dsc/DSCInstall.h), before any scene is read or any radio is
// initialised; a later installation replaces the earlier one. Without one the radio has only its own
// states and the DSC screens are unknown to the scene files.
struct VHFDSCRegistration {
    // Registers the DSC screen classes and the radio's DSC screen fields (VHFScreenSlots.h) on the
    // VHFDevice scene type; called by registerRadioSceneTypes after the radio's own types.
    void (*registerSceneTypes)(Engine::TypeRegistry& registry, Engine::TypeBuilder<VHFDevice>& device) { nullptr };
    // Registers the DSC states on a radio; called by VHFDevice::initStateMachine after its own states.
    void (*registerStates)(VHFDevice& radio) { nullptr };
    // Makes the radio's DSC services; called by VHFDevice::initializeDevice before the states exist.
    std::unique_ptr<VHFDSCServices> (*createServices)(VHFDevice& radio) { nullptr };
};

void installVHFDSC(VHFDSCRegistration const& registration);
// The installed table; every entry null when none was installed.
VHFDSCRegistration const& installedVHFDSC();

}
