#pragma once

namespace Engine {
class Runtime;
}

// The scene "MainMenu" (read from scenes/MainMenu.xml at every load): the application-state
// object, the splash, the three modes, the settings, the about panel and the school prompt.
void registerMainMenuScene(Engine::Runtime& runtime);
