#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"

#include <functional>
#include <glm/glm.hpp>

namespace Engine {
class Camera;
class Transform;
}

// A rotary knob of the radio (volume or squelch) turned by dragging the pointer round it.
//
// The knob turns about its own axis within [min, max] degrees of local rotation; its level is the
// rotation to the nearest whole degree divided by (max - min), so 5 to 255 degrees read 0.02 to 1.02.
// The pointer's angle is measured round the knob's centre on the screen; each drag event turns the
// knob by the change of that angle times `speed`; a turn past either end stops at that end, and the
// movement in which the pointer crosses 0 degrees (where the angle jumps by 360) is left out. A press on the knob's hub, where the
// pointer has no angle to speak of, takes hold of the knob by its marker, at the rim below the centre
// when the knob stands at 0 degrees. Releasing snaps the knob to a whole degree.
class KnobDragController final : public Engine::Component, public Engine::PointerEventReceiver {
public:
    using DLGNotifyValue = std::function<void(float value)>;

    std::string typeName() const override { return "KnobDragController"; }
    void describe(Engine::Description& out) const override;

    bool handlesPointerEvent(Engine::PointerEventType type) const override;
    void onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data) override;

    // Turns the knob to a level without reporting it (knobLevel follows).
    void setKnob(float level);
    // The knob's local rotation about its axis, in degrees.
    float rotation() const;
    // The level the knob's rotation stands for, from its creation on.
    float knobLevel() const { return _knobLevel; }

    // The camera the knob is seen in (a 3D knob); the main camera when unset.
    Engine::WeakRef<Engine::Camera> cam;
    float speed { -1 };
    float min { 5 };
    float max { 255 };
    float startAngle { 0 };
    float _knobLevel { 0 };
    // Where the level goes (the radio sets it at initialisation).
    DLGNotifyValue notifyDLG;
    bool isVol { false };

protected:
    void onCreate() override;

private:
    void pressed(glm::vec2 pointer);
    void dragged(glm::vec2 pointer);
    void released();
    // The pointer's angle round the knob's centre, degrees in [0, 360).
    float angleAround(glm::vec2 point) const;
    glm::vec2 screenCentre() const;
    // Half the knob's smaller side on the screen; 0 when unknown (a 3D knob).
    float screenRadius() const;
    glm::vec2 markerPoint() const;
    void setRotation(float degrees);
    float levelOfRotation() const;

    Engine::Transform* _tf { nullptr };
    // Added to the pointer while a press on the hub holds the knob by its marker.
    glm::vec2 m_grabOffset { 0.0f };
};
