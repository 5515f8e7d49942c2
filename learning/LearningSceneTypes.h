#pragma once

namespace Engine {
class TypeRegistry;
}

// The scene-file table of the learning module's components. Call once per registry;
// registerLearningScenes registers them in the default one.
void registerLearningSceneTypes(Engine::TypeRegistry& registry);
