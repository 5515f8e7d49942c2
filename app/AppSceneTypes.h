#pragma once

namespace Engine {
class TypeRegistry;
}

// The scene-file table of the application core's components: GameManager (with the database
// version it expects), FPSDisplay and Configuration. Call once per registry;
// registerMainMenuScene registers them in the default one.
void registerAppSceneTypes(Engine::TypeRegistry& registry);
