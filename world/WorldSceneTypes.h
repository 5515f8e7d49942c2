#pragma once

namespace Engine {
class Runtime;
class TypeRegistry;
}

namespace Simulation {

// The sea scene's components, as scene files name them.
void registerWorldSceneTypes(Engine::TypeRegistry& registry);
// The "Simulation" scene (read from scenes/Simulation.xml at every load).
void registerWorldScenes(Engine::Runtime& runtime);

}
