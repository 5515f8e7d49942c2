#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Simulation::VHF {

// Registers the radio unit's components (device, screens, keys, bench) with a scene-file registry.
void registerRadioSceneTypes(Engine::TypeRegistry& registry);

}
