#pragma once

#include "engine/scene/TypeRegistry.h"

namespace Simulation::VHF {

class VHFDevice;

// Registers every DSC screen class with a scene-type registry, and the radio's DSC screen fields
// (VHFScreenSlots.h) on the VHFDevice type being registered.
void registerDSCScreenTypes(Engine::TypeRegistry& registry, Engine::TypeBuilder<VHFDevice>& device);

}
