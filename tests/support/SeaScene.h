#pragma once

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace TestSupport {

// The shipped "Simulation" scene read from its file and built, not yet started, on a manual clock
// of `frameDelta` seconds a frame: the sea, the yacht with its radio and plotter, the ships, the
// coast station, the scene controller and the simulator's screen over it. `beforeStart`, when
// given, runs while the scene is still being built (to add objects that start with it). Log lines
// are kept from the start and the console shows errors only, until the scene ends.
class SeaScene {
public:
    explicit SeaScene(double frameDelta = 1.0 / 60.0, std::function<void(SeaScene&)> const& beforeStart = {});
    ~SeaScene();
    SeaScene(SeaScene const&) = delete;
    SeaScene& operator=(SeaScene const&) = delete;

    // An object of the scene by name, hidden ones too; throws when there is none.
    Engine::GameObject& object(std::string const& name);
    // Whether a log line so far holds `part`, and how many do.
    bool loggedContaining(std::string const& part) const;
    int count(std::string const& part) const;

    Engine::TypeRegistry types;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    std::vector<std::string> logged;

private:
    int m_logObserver { 0 };
};

}
