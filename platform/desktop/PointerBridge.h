#pragma once

#include <SDL.h>
#include <glm/glm.hpp>

#include <map>

namespace Engine {
class Runtime;
}

namespace Desktop {

// Turns SDL's mouse and finger events into the engine's pointer events, in screen points (the
// window's drawable pixels, y up), which the event system maps onto each canvas. The mouse wheel
// scrolls what lies under the pointer (shift turns the vertical wheel into a sideways one).
//
// Pointer ids: the mouse buttons are -1 (left), -2 (right) and -3 (middle); fingers count 0, 1,
// 2… in the order they touch, each keeping its number until lifted, so a second finger on the
// volume knob does not disturb the first on the channel knob.
class PointerBridge {
public:
    static constexpr int kLeftButton = -1;
    static constexpr int kRightButton = -2;
    static constexpr int kMiddleButton = -3;

    // `windowToPixels` scales window coordinates to drawable pixels (high-density screens).
    void handle(Engine::Runtime& runtime, SDL_Event const& event, glm::vec2 windowToPixels, glm::ivec2 screenPixels);
    // Forgets held pointers without sending anything (the window lost focus).
    void cancelAll(Engine::Runtime& runtime);

private:
    int fingerNumber(SDL_FingerID finger, bool assign);

    std::map<SDL_FingerID, int> m_fingers;
    Uint32 m_heldButtons { 0 };
};

}
