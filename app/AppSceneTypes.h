#pragma once

namespace Engine {
class TypeRegistry;
}

// The scene-file table of the application core's components: the application state, the main
// menu with its splash, mascot and about panel, the rating prompt and the school prompt with its
// web-service client. Call once per registry; registerMainMenuScene registers them in the
// default one.
void registerAppSceneTypes(Engine::TypeRegistry& registry);
