#pragma once

namespace Engine {
class Runtime;
}

// Registers every scene of the trainer with the runtime's scene manager.
void registerScenes(Engine::Runtime& runtime);
// The name of the scene the trainer opens first.
char const* firstSceneName();
