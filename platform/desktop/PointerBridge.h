#pragma once

#include <glm/glm.hpp>

union SDL_Event;

namespace Engine {
class Runtime;
}

namespace Desktop {

// Turns SDL's mouse and finger events into the engine's pointer events in canvas coordinates.
class PointerBridge {
public:
    void handle(Engine::Runtime& runtime, SDL_Event const& event, glm::vec2 windowToPixels, glm::ivec2 screenPixels);
};

}
