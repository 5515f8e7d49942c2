#pragma once

namespace Engine {
class Runtime;
}

// The scene "MainMenu": the application-state object and, until the full menu exists, a plain
// screen that says which language and graphics quality are in force.
void registerMainMenuScene(Engine::Runtime& runtime);
void buildMainMenuScene(Engine::Runtime& runtime);
