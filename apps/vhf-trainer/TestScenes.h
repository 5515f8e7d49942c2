#pragma once

namespace Engine {
class Runtime;
}

// Small scenes that exercise the engine for the script driver's own tests.
void registerTestScenes(Engine::Runtime& runtime);
