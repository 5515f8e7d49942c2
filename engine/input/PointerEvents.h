#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <glm/glm.hpp>

namespace Engine {

enum class PointerEventType { Down,
    Up,
    Click,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll };

// What a handler learns about one pointer event. Positions are screen points: pixels, y up from
// the screen's lower-left corner (a UI element's screenPosition() is in the same units).
struct PointerEventData {
    int pointerId { 0 };
    glm::vec2 position { 0.0f };
    glm::vec2 pressPosition { 0.0f };
    // Movement since the previous event of this pointer.
    glm::vec2 delta { 0.0f };
    // This press came within the double-tap time of the previous single press on the same object.
    bool doubleTap { false };
    bool dragging { false };
    // For Scroll: the wheel's turn in notches (a touchpad gives fractions); x to the right, y away
    // from the user (the wheel rolled up, to see what lies above).
    glm::vec2 scrollDelta { 0.0f };
    // The object the pointer was over when the event was routed (null for a release off any
    // object), and the object whose handler runs.
    GameObject* hitObject { nullptr };
    GameObject* target { nullptr };
    // The pointer hit a 3D collider rather than a UI element; the world point hit.
    bool hitWorld { false };
    glm::vec3 worldPoint { 0.0f };
};

// Implemented by components that react to pointer events (buttons, sliders, scroll views, the
// per-object PointerHandler). An event goes to the first object, from the one under the pointer up
// through its parents, that carries an active component handling that kind.
class PointerEventReceiver {
public:
    virtual ~PointerEventReceiver() = default;
    virtual bool handlesPointerEvent(PointerEventType type) const = 0;
    virtual void onPointerEvent(PointerEventType type, PointerEventData const& data) = 0;
};

// Single-target pointer callbacks on a UI element or a 3D object with a collider (the radio's
// keys and knobs, the wheel, the lever). Only the callbacks that are set take events; the others
// pass on to the parents. A later assignment replaces the earlier one.
class PointerHandler final : public Component, public PointerEventReceiver {
public:
    using Callback = std::function<void(PointerEventData const&)>;

    std::string typeName() const override { return "PointerHandler"; }

    Callback onPointerDown;
    Callback onPointerUp;
    Callback onPointerClick;
    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;
    Callback onScroll;

    bool handlesPointerEvent(PointerEventType type) const override { return static_cast<bool>(callback(type)); }
    void onPointerEvent(PointerEventType type, PointerEventData const& data) override
    {
        // A copy, so a callback that replaces itself while it runs stays alive to the end.
        Callback cb = callback(type);
        if (cb)
            cb(data);
    }

private:
    Callback const& callback(PointerEventType type) const
    {
        switch (type) {
        case PointerEventType::Down:
            return onPointerDown;
        case PointerEventType::Up:
            return onPointerUp;
        case PointerEventType::Click:
            return onPointerClick;
        case PointerEventType::BeginDrag:
            return onBeginDrag;
        case PointerEventType::Drag:
            return onDrag;
        case PointerEventType::EndDrag:
            return onEndDrag;
        case PointerEventType::Scroll:
            break;
        }
        return onScroll;
    }
};

}
