#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Simulation::VHF {

// Registers the DSC screens with their label fields, so the radio panel's screen prefabs can name them.
void registerDSCSceneTypes(Engine::TypeRegistry& registry);

}
