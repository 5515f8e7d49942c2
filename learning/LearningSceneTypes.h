#pragma once

namespace Engine {
class TypeRegistry;
}

// The scene-file table of the learning module's components. Call once per registry;
// registerLearningScenes registers them in the default one.
void registerLearningSceneTypes(Engine::TypeRegistry& registry);
// The quiz part of that table: the quiz controller, the quiz and grade screens, the answer panels
// and their options (the radio's types must be registered first).
void registerQuizSceneTypes(Engine::TypeRegistry& registry);
