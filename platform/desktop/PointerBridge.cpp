/*
 * Translates SDL mouse, wheel and finger events into calls on the runtime's EventSystem. handle
 * converts each position to y-up screen points, then picks a pointer id: a fixed negative one for
 * a mouse button, a number from fingerNumber for a finger. The held-button mask and the finger map
 * remember which presses were passed on, so moves and releases without a known press are dropped.
 * cancelAll empties both.
 */
#include "platform/desktop/PointerBridge.h"

#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Desktop {

namespace {

    // Returns 0 for other buttons, which handle then ignores.
    int buttonId(Uint8 button)
    {
        switch (button) {
        case SDL_BUTTON_LEFT:
            return PointerBridge::kLeftButton;
        case SDL_BUTTON_RIGHT:
            return PointerBridge::kRightButton;
        case SDL_BUTTON_MIDDLE:
            return PointerBridge::kMiddleButton;
        default:
            return 0;
        }
    }

}

// Gives a new finger the lowest number not in use: with 0 and 1 down, lifting 0 makes the next
// finger 0 again while 1 keeps its own. With `assign` false an unknown finger is not added and
// yields a negative value, which handle tests for.
int PointerBridge::fingerNumber(SDL_FingerID finger, bool assign)
{
    if (auto it = m_fingers.find(finger); it != m_fingers.end())
        return it->second;
    if (!assign)
        return -100;
    int number = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](auto const& entry) { return entry.second == number; }))
        ++number;
    m_fingers[finger] = number;
    return number;
}

// Once both records are empty, a release arriving later for an old press matches nothing and is
// not sent on.
void PointerBridge::cancelAll(Engine::Runtime& runtime)
{
    m_fingers.clear();
    m_heldButtons = 0;
    Engine::EventSystem::of(runtime).cancelAllPointers();
}

void PointerBridge::handle(Engine::Runtime& runtime, SDL_Event const& event, glm::vec2 windowToPixels, glm::ivec2 screenPixels)
{
    // Scales first, then flips y: at scale 2 on a screen 800 pixels high, window y 100 is pixel
    // 200 and becomes point 600.
    auto screenPoint = [&](float windowX, float windowY) {
        glm::vec2 pixel(windowX * windowToPixels.x, windowY * windowToPixels.y);
        return glm::vec2(pixel.x, static_cast<float>(screenPixels.y) - pixel.y);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL can also report touches as mouse events; the finger cases below handle those, so
        // taking them here would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return;
        int id = buttonId(event.button.button);
        if (id == 0)
            return;
        glm::vec2 p = screenPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        // One bit per button: left is 1, middle 2 and right 4, so left and right held together
        // make 5.
        Uint32 bit = SDL_BUTTON(event.button.button);
        auto& events = Engine::EventSystem::of(runtime);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            m_heldButtons |= bit;
            events.pointerDown(id, p);
        } else if (m_heldButtons & bit) {
            m_heldButtons &= ~bit;
            events.pointerUp(id, p);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID || m_heldButtons == 0)
            return;
        glm::vec2 p = screenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        auto& events = Engine::EventSystem::of(runtime);
        // One motion moves every held button's pointer, since each is a separate pointer to the
        // event system.
        for (Uint8 button : { SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE })
            if (m_heldButtons & SDL_BUTTON(button))
                events.pointerMove(buttonId(button), p);
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return;
        // Touchpads turn by fractions of a notch; a "natural scrolling" setting reports the wheel
        // turned the other way round.
        glm::vec2 notches(event.wheel.preciseX, event.wheel.preciseY);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        // A mouse with one wheel scrolls sideways with shift held: rolled down, towards the right.
        if ((SDL_GetModState() & KMOD_SHIFT) != 0 && notches.x == 0.0f)
            notches = glm::vec2(-notches.y, 0.0f);
        glm::vec2 p = screenPoint(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
        Engine::EventSystem::of(runtime).pointerScroll(p, notches);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        glm::vec2 pixel(event.tfinger.x * static_cast<float>(screenPixels.x), event.tfinger.y * static_cast<float>(screenPixels.y));
        // The fractions were scaled straight to drawable pixels, so windowToPixels is not needed;
        // only the flip to y up remains.
        glm::vec2 p(pixel.x, static_cast<float>(screenPixels.y) - pixel.y);
        auto& events = Engine::EventSystem::of(runtime);
        if (event.type == SDL_FINGERDOWN)
            events.pointerDown(fingerNumber(event.tfinger.fingerId, true), p);
        else if (int n = fingerNumber(event.tfinger.fingerId, false); n >= 0) {
            if (event.type == SDL_FINGERMOTION)
                events.pointerMove(n, p);
            else {
                events.pointerUp(n, p);
                // Frees the number for the next finger, after pointerUp has used it.
                m_fingers.erase(event.tfinger.fingerId);
            }
        }
        return;
    }
    default:
        return;
    }
}

}
