/*
 * Turns pointer drags into wheel rotation and reports it as a level. A press stores the pointer's
 * angle round the wheel's centre, each drag turns the wheel by the change since the last one, and
 * the twin gets the opposite turn, so the two rotations stay mirrored. The limit, the direction
 * arrow and the notification are handled in rotate; reset goes round it and sets the transforms
 * directly.
 */
#include "world/ShipWheelController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstdio>

namespace Simulation {

void ShipWheelController::onCreate() { m_transform = &gameObject().transform(); }

void ShipWheelController::describe(Engine::Description& out) const
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(m_currentRotation));
    out.emplace_back("rotation", text);
    std::snprintf(text, sizeof text, "%g", static_cast<double>(maxSteer != 0 ? m_currentRotation / maxSteer : 0.0f));
    out.emplace_back("level", text);
}

bool ShipWheelController::handlesPointerEvent(Engine::PointerEventType type) const
{
    return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Drag || type == Engine::PointerEventType::BeginDrag
        || type == Engine::PointerEventType::EndDrag;
}

void ShipWheelController::onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data)
{
    if (type == Engine::PointerEventType::Down)
        mouseDown(data.position);
    else if (type == Engine::PointerEventType::Drag)
        mouseDrag(data.position);
}

glm::vec2 ShipWheelController::screenCentre() const
{
    if (auto* rect = gameObject().getComponent<Engine::RectTransform>())
        return rect->screenPosition();
    // Without a RectTransform the wheel is an object in the scene, so its centre is its world
    // position projected by the camera.
    Engine::Camera* camera = cam ? cam.get() : Engine::Camera::main();
    if (!camera)
        return glm::vec2(0.0f);
    glm::vec3 s = Engine::screenPointFromWorld(*camera, gameObject().transform().position());
    return { s.x, s.y };
}

float ShipWheelController::pointerAngle(glm::vec2 pointer) const
{
    glm::vec2 d = pointer - screenCentre();
    // 57.29578 is 180/π, so the result is in degrees: 45 for a pointer 10 right of and 10 above
    // the centre.
    return std::atan2(d.y, d.x) * 57.29578f;
}

void ShipWheelController::mouseDown(glm::vec2 pointer)
{
    // A wheel taken from the trainee (a scenario holding the yacht's course) does not turn at all:
    // a wheel that turned on screen without steering would show a helm that is not there.
    if (!isResponding)
        return;
    double now = Engine::Time::realtimeSinceStartup();
    if (now - m_lastTap <= kDoubleTapThreshold) {
        // A double tap centres both wheels; it does not start a new pair of taps.
        float r = m_currentRotation;
        rotate(-r);
        // The twin stands at -r, so a turn of r centres it; r was saved because the first turn has
        // already changed m_currentRotation.
        if (otherWheel)
            otherWheel->rotate(r);
        return;
    }
    m_lastTap = now;
    m_startAngle = pointerAngle(pointer);
}

void ShipWheelController::mouseDrag(glm::vec2 pointer)
{
    if (!isResponding)
        return;
    float a = pointerAngle(pointer);
    // With speed -1, going from 170° to -175° gives d = 345, which becomes -15 below: the pointer
    // really moved 15°.
    float d = (a - m_startAngle) * speed;
    // Crossing the ±180° line makes the angle jump by a whole turn: take the small way round.
    if (std::abs(d) >= 100.0f)
        d = d > 0 ? d - 360.0f : d + 360.0f;
    rotate(d);
    if (otherWheel)
        otherWheel->rotate(-d);
    // Moves on even when the turn was refused, so dragging back from the limit turns the wheel at
    // once.
    m_startAngle = a;
}

void ShipWheelController::rotate(float v)
{
    if (std::abs(m_currentRotation + v) <= maxSteer) {
        m_currentRotation += v;
        gameObject().transform().rotate({ 0.0f, 0.0f, v });
        // With the default values a wheel turn of 345 moves the arrow by -40.
        if (Engine::GameObject* arrow = directionArrow.get(); arrow && maxSteer != 0)
            arrow->transform().rotate({ 0.0f, 0.0f, v / maxSteer * maxStickSteer * speed });
    }
    // Also runs after a refused turn, repeating the unchanged level.
    if (!isBackWheel && notifyDLG && isResponding)
        notifyDLG(maxSteer != 0 ? m_currentRotation / maxSteer : 0.0f);
}

void ShipWheelController::centreTransforms()
{
    m_currentRotation = 0;
    auto centre = [](Engine::GameObject& o) {
        glm::vec3 e = o.transform().localEulerAngles();
        o.transform().setLocalEulerAngles({ e.x, e.y, 0.0f });
    };
    centre(gameObject());
    if (Engine::GameObject* arrow = directionArrow.get())
        centre(*arrow);
}

void ShipWheelController::reset()
{
    centreTransforms();
    // Calling reset on the twin instead would recurse without end, as each wheel points at the
    // other.
    if (otherWheel)
        otherWheel->centreTransforms();
}

}
