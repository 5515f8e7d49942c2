#pragma once

#include <string>

namespace Engine {
class Runtime;
class SceneManager;
}

// Brings up the application state the main menu makes (the database, the language, the graphics
// quality and the labels) when a scene is opened without the main menu before it: from the command
// line (--scene NAME) or as a script's first scene. Nothing happens when the state is already there.
// A trainee who opens a scene directly sees what a trainee who came from the menu sees.
void ensureApplicationState(Engine::Runtime& runtime);

// Registers a scene read from a scene file at every load that first brings up the application
// state (see above).
void registerSceneFileWithApplicationState(Engine::SceneManager& scenes, std::string name, std::string resourcePath);
