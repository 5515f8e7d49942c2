#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Simulation {

// The sea scene's components, as scene files name them.
void registerWorldSceneTypes(Engine::TypeRegistry& registry);

}
