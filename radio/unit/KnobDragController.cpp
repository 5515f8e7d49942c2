#include "radio/unit/KnobDragController.h"

#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Within this share of its radius the knob's centre is too close for the pointer's angle to mean
// anything: a press there would jump the knob by whatever angle the first movement happened to have.
constexpr float kHubShare = 0.3f;
// How far out the marker is held when a press lands on the hub.
constexpr float kGrabShare = 0.8f;

}

void KnobDragController::onCreate()
{
    _tf = &gameObject().transform();
    setRotation(isVol ? max : min);
    _knobLevel = levelOfRotation();
}

float KnobDragController::levelOfRotation() const { return std::round(rotation()) / (max - min); }

void KnobDragController::describe(Engine::Description& out) const
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(rotation()));
    out.emplace_back("rotation", text);
    std::snprintf(text, sizeof text, "%g", static_cast<double>(_knobLevel));
    out.emplace_back("level", text);
}

bool KnobDragController::handlesPointerEvent(Engine::PointerEventType type) const
{
    return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Drag || type == Engine::PointerEventType::Up
        || type == Engine::PointerEventType::BeginDrag || type == Engine::PointerEventType::EndDrag;
}

void KnobDragController::onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data)
{
    switch (type) {
    case Engine::PointerEventType::Down:
        pressed(data.position);
        break;
    case Engine::PointerEventType::Drag:
        dragged(data.position);
        break;
    case Engine::PointerEventType::Up:
        released();
        break;
    default:
        // BeginDrag is followed by a Drag for the same movement; taking it keeps the drag on the knob.
        break;
    }
}

float KnobDragController::rotation() const
{
    if (!_tf)
        return 0;
    float z = _tf->localEulerAngles().z;
    // Read back in [0, 360): a knob near its low end may read 359.99... after the round trip.
    return z > 359.5f ? z - 360.0f : z;
}

void KnobDragController::setRotation(float degrees)
{
    if (_tf)
        _tf->setLocalEulerAngles({ 0.0f, 0.0f, degrees });
}

void KnobDragController::setKnob(float level)
{
    setRotation((max - min) * level);
    _knobLevel = levelOfRotation();
}

glm::vec2 KnobDragController::screenCentre() const
{
    if (auto* rect = gameObject().getComponent<Engine::RectTransform>())
        return rect->screenPosition();
    Engine::Camera* camera = cam ? cam.get() : Engine::Camera::main();
    if (!camera || !_tf)
        return glm::vec2(0.0f);
    glm::vec3 s = Engine::screenPointFromWorld(*camera, _tf->position());
    return { s.x, s.y };
}

float KnobDragController::screenRadius() const
{
    auto* rect = gameObject().getComponent<Engine::RectTransform>();
    if (!rect)
        return 0;
    glm::vec2 size = rect->size();
    float scale = rect->canvas() ? rect->canvas()->scaleFactor() : 1.0f;
    return 0.5f * std::min(size.x, size.y) * scale;
}

glm::vec2 KnobDragController::markerPoint() const
{
    auto* rect = gameObject().getComponent<Engine::RectTransform>();
    glm::vec2 local(0.0f, -kGrabShare * 0.5f * std::min(rect->size().x, rect->size().y));
    glm::vec2 canvasPoint = rect->localToCanvasPoint(local);
    return rect->canvas() ? rect->canvas()->canvasToScreen(canvasPoint) : canvasPoint;
}

float KnobDragController::angleAround(glm::vec2 point) const
{
    glm::vec2 v = point - screenCentre();
    float angle = std::atan2(v.y, v.x) * 57.29578f;
    if (angle < 0)
        angle += 360.0f;
    return angle;
}

void KnobDragController::pressed(glm::vec2 pointer)
{
    m_grabOffset = glm::vec2(0.0f);
    float radius = screenRadius();
    if (radius > 0 && glm::length(pointer - screenCentre()) < kHubShare * radius)
        m_grabOffset = markerPoint() - pointer;
    startAngle = angleAround(pointer + m_grabOffset);
}

void KnobDragController::dragged(glm::vec2 pointer)
{
    float angle = angleAround(pointer + m_grabOffset);
    float swept = angle - startAngle;
    // Across 0 degrees the pointer's angle jumps by 360: that movement is not a turn.
    if (std::abs(swept) <= 180.0f)
        setRotation(std::clamp(rotation() + swept * speed, min, max));
    startAngle = angle;
    _knobLevel = levelOfRotation();
    if (notifyDLG)
        notifyDLG(_knobLevel);
}

void KnobDragController::released()
{
    setRotation(std::round(rotation()));
    m_grabOffset = glm::vec2(0.0f);
}
