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

namespace Simulation {

// The yacht's steering wheel: the 3D wheel on the bridge and its flat twin on the screen, each a
// ShipWheelController pointing at the other, so that turning one turns both.
//
// Dragging the pointer round the wheel's centre turns it by the change of the pointer's angle
// (times `speed`), within `maxSteer` degrees either side of centre; a turn that would pass the
// limit is refused whole. The 3D wheel reports its level, rotation / maxSteer (-1 port .. 1
// starboard), to the motion model after every turn; the panel wheel reports nothing. A double
// tap (two presses within 0.35 s) centres both wheels.
class ShipWheelController final : public Engine::Component, public Engine::PointerEventReceiver {
public:
    using DLGNotifyValue = std::function<void(float value)>;

    std::string typeName() const override { return "ShipWheelController"; }
    void describe(Engine::Description& out) const override;

    // The camera the 3D wheel is seen through (the main camera when unset).
    Engine::WeakRef<Engine::Camera> cam;
    float speed { -1 };
    float maxSteer { 345 };
    float maxStickSteer { 40 };
    Engine::WeakRef<Engine::GameObject> directionArrow;
    Engine::WeakRef<ShipWheelController> otherWheel;
    bool isBackWheel { false };
    DLGNotifyValue notifyDLG;
    // False while a scenario holds the course: dragging or tapping the wheel then does nothing.
    bool isResponding { true };

    // Turns the wheel by v degrees (refused whole past the limit), then reports the level.
    void rotate(float v);
    // Pointer down and drag at a screen point (pixels, y up).
    void mouseDown(glm::vec2 pointer);
    void mouseDrag(glm::vec2 pointer);
    // Both wheels and their indicators back to centre.
    void reset();

    float currentRotation() const { return m_currentRotation; }

    bool handlesPointerEvent(Engine::PointerEventType type) const override;
    void onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data) override;

    static constexpr double kDoubleTapThreshold = 0.35;

protected:
    void onCreate() override;

private:
    float pointerAngle(glm::vec2 pointer) const;
    glm::vec2 screenCentre() const;
    void centreTransforms();

    Engine::Transform* m_transform { nullptr };
    float m_startAngle { 0 };
    float m_currentRotation { 0 };
    double m_lastTap { -1e9 };
};

}
