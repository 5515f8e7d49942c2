#pragma once

#include <functional>
#include <string>

namespace Engine {
class Runtime;
class ScriptDriver;
}

namespace Desktop {

struct DesktopRun {
    // The scene to open; empty for the trainer's first scene.
    std::string scene;
    std::string firstScene;
    // With a file: render `frames` frames (at least one), write the picture there and exit.
    std::string screenshot;
    int frames { 0 };
    // With a script: drive the runtime from it on the manual clock, with `screenshot FILE`
    // available; "-" reads standard input.
    std::string script;
    // Registers the program's scenes with the runtime.
    std::function<void(Engine::Runtime&)> registerScenes;
    // Adds the program's own commands to the script driver.
    std::function<void(Engine::ScriptDriver&)> addScriptCommands;
};

// The trainer in a window. Returns the process exit code: 0, 1 when no window can be opened
// (after saying why and how to run headless), 2 for a bad scene or script.
int runDesktop(DesktopRun const& run);

}
