#pragma once

#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}

// Small scenes that exercise the engine for the script driver's own tests.
void registerTestScenes(Engine::Runtime& runtime);
// Their names, which the help lists apart from the trainee's scenes.
std::vector<std::string_view> const& testSceneNames();
