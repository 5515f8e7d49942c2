#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

class Camera;
class Canvas;
class MeshRenderer;
class Runtime;

// Routes pointer presses, releases and movements to scene objects. One per runtime, on a
// "EventSystem" object kept across scene loads (EventSystem::of makes it on first use).
//
// Positions are screen points (pixels, y up from the lower-left corner); a window's pixels convert
// with Canvas::screenPointFromWindowPixel. Headless, the screen has the reference size, so screen
// points equal reference canvas units.
//
// Routing: the object under the pointer is the topmost raycast-target UI graphic on a screen
// canvas (higher canvas sortingOrder first, then later in the hierarchy: children over their
// parent, later siblings over earlier), not clipped away by a mask or scroll view; when no UI
// element is there, the nearest non-trigger collider hit by the main camera's ray. Inactive
// objects and disabled components take nothing. Each kind of event goes to the first object,
// from the hit one up through its parents, with a component handling it (PointerEventReceiver).
//
// A collider whose object, or one of its parents, draws a mesh textured with a canvas's target
// texture (the radio's and the plotter's faces on the dashboard) passes the pointer on to that
// canvas: the ray meets the mesh, the texture point there becomes a canvas point, and the
// canvas's topmost raycast-target graphic under it takes the press, as on a screen canvas, when it
// or a parent handles pointer events (a key, a knob). Elsewhere on the face (the panel's casing)
// and off the mesh the collider keeps the press (the double tap that zooms on the radio). The
// events of a press on such a canvas carry positions in that canvas's screen points (as its
// elements' screenPosition()), and while the pointer is held they follow it across the plane of
// the face met, also past its edges, so a knob turns on however the pointer wanders.
//
// Per pointer (several may be held at once, for touch):
//  - down: Down to its handler; the click, up and drag handlers are chosen now;
//  - move: once the pointer is `dragThreshold` screen points away from where it went down, BeginDrag and
//    then Drag to the drag handler; later moves send Drag. A drag taken by another object than
//    the pressed one (a scroll view under a button) releases the press and cancels its click;
//  - up: Up to the up handler, Click when the pointer is released over the click handler (or one
//    of its children) and no other object took the drag, EndDrag when dragging.
//  - wheel: Scroll to the first object, from the one under the pointer up through its parents,
//    that handles it (the nearest scroll view); it needs no press and leaves held pointers alone.
// A press is a double tap when it comes within kDoubleTapSeconds (real time) of the previous
// single press on the same object; the double tap itself does not start a new pair.
class EventSystem final : public Component {
public:
    static constexpr double kDoubleTapSeconds = 0.35;

    std::string typeName() const override { return "EventSystem"; }
    void describe(Description& out) const override;

    // The runtime's event system, made (and kept across scene loads) on first use.
    static EventSystem& of(Runtime& runtime);

    float dragThreshold { 5.0f };

    void pointerDown(int pointerId, glm::vec2 screenPoint);
    void pointerMove(int pointerId, glm::vec2 screenPoint);
    void pointerUp(int pointerId, glm::vec2 screenPoint);
    // The mouse wheel turned by `notches` (x to the right, y away from the user) with the pointer
    // at this point. False when nothing there takes it.
    bool pointerScroll(glm::vec2 screenPoint, glm::vec2 notches);
    // Presses or releases a given object as if the pointer were over it, whatever the screen
    // shows there (scripts use it for objects outside the view).
    void pointerDownOn(int pointerId, GameObject& object, glm::vec2 screenPoint);
    void pointerUpOn(int pointerId, GameObject& object, glm::vec2 screenPoint);
    // Forgets every held pointer without sending anything (the window lost focus).
    void cancelAllPointers() { m_pointers.clear(); }

    bool isPointerHeld(int pointerId) const { return m_pointers.count(pointerId) > 0; }
    std::size_t heldPointerCount() const { return m_pointers.size(); }
    // The object the held pointer went down on, if it still exists.
    GameObject* pressedObject(int pointerId) const;

    struct Hit {
        GameObject* object { nullptr };
        bool world { false };
        glm::vec3 worldPoint { 0.0f };
        // For an element of a canvas drawn into a texture: the canvas, the point on it (in its
        // screen points), and the renderer and triangle of the face the ray met.
        Canvas* textureCanvas { nullptr };
        glm::vec2 canvasPosition { 0.0f };
        MeshRenderer* surface { nullptr };
        std::size_t surfaceTriangle { 0 };
    };
    // What the pointer at this point would hit (see Routing).
    std::optional<Hit> raycast(glm::vec2 screenPoint) const;
    GameObject* raycastUi(glm::vec2 screenPoint) const;
    // The nearest collider only, as if no canvas were drawn on it.
    std::optional<Hit> raycastWorld(glm::vec2 screenPoint) const;
    // The topmost raycast-target graphic of this one canvas at a point in its own units.
    GameObject* raycastCanvas(Canvas const& canvas, glm::vec2 canvasPoint) const;

private:
    struct PointerState {
        // In the units of the events (a texture canvas's screen points for a press on it).
        glm::vec2 pressPosition { 0.0f };
        glm::vec2 lastPosition { 0.0f };
        // Where the pointer itself went down on the screen.
        glm::vec2 screenPress { 0.0f };
        WeakRef<GameObject> hit;
        WeakRef<GameObject> upTarget;
        WeakRef<GameObject> clickTarget;
        WeakRef<GameObject> dragTarget;
        bool dragging { false };
        bool eligibleForClick { true };
        bool doubleTap { false };
        bool hitWorld { false };
        glm::vec3 worldPoint { 0.0f };
        // Pressed on a canvas drawn into a texture: later positions come through this face.
        bool onSurface { false };
        WeakRef<Canvas> textureCanvas;
        WeakRef<MeshRenderer> surface;
        std::size_t surfaceTriangle { 0 };
    };

    void press(int pointerId, glm::vec2 screenPoint, std::optional<Hit> hit);
    void release(int pointerId, glm::vec2 position, GameObject* over);
    // A screen point in the units of this pointer's events.
    glm::vec2 eventPosition(PointerState const& state, glm::vec2 screenPoint) const;
    std::optional<Hit> raycastTextureCanvas(Hit const& world, glm::vec2 screenPoint) const;
    PointerEventData eventData(int pointerId, PointerState const& state, glm::vec2 position, glm::vec2 delta) const;

    std::map<int, PointerState> m_pointers;
    // Real time of the last single press per object id.
    std::unordered_map<std::uint64_t, double> m_lastSinglePress;
};

// The first object, from `from` up through its parents, with an active component handling this
// kind of event; null when none.
GameObject* findPointerTarget(GameObject* from, PointerEventType type);
// A world point as the pointer sees it: x, y in screen points (y up) through the camera, z the
// distance in front of it (negative behind). The knobs and the 3D wheel measure pointer angles
// around their own projected centre with it.
glm::vec3 screenPointFromWorld(Camera const& camera, glm::vec3 world);
// Sends the event to every active component of `target` that handles it. A handler that throws is
// logged and ends there; the other handlers, the frame and a script go on, and the listener
// below is told the failure.
void sendPointerEvent(GameObject& target, PointerEventType type, PointerEventData data);
// Called with the failure whenever a pointer handler fails (the trainer says on the screen that
// the change was not saved); none by default.
void setHandlerFailureListener(std::function<void(std::exception const& failure)> listener);

}
