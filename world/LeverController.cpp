/*
 * Keeps the 3D lever and the screen slider in step, whichever one is moved. Both paths end in
 * rotate, which limits the angle, tilts the pivot and reports the level.
 */
#include "world/LeverController.h"

#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

#include <cstdio>

namespace Simulation {

void LeverController::onCreate()
{
    Engine::GameObject* parent = gameObject().parent();
    // The lever turns about its parent, or about itself when it has none.
    m_pivot = parent ? &parent->transform() : &gameObject().transform();
    if (backLever)
        backLever->onValueChanged.addListener([this](float) { rotateFromBack(); });
}

void LeverController::onStart()
{
    // With 0 and 50 this gives a middle of 25, a half range of 25 and a range of 50, so 40° reads
    // as level 0.6.
    m_levelOffset = (m_maxRotation + m_minRotation) / 2;
    m_rotationFromBase = (m_maxRotation - m_minRotation) / 2;
    m_totalRange = m_maxRotation - m_minRotation;
    setPivot(m_levelOffset);
}

void LeverController::describe(Engine::Description& out) const
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(m_currentRotation));
    out.emplace_back("rotation", text);
    std::snprintf(text, sizeof text, "%g", static_cast<double>(level()));
    out.emplace_back("level", text);
}

void LeverController::setPivot(float degrees)
{
    if (!m_pivot)
        return;
    glm::vec3 e = m_pivot->localEulerAngles();
    m_pivot->setLocalEulerAngles({ degrees, e.y, e.z });
}

bool LeverController::handlesPointerEvent(Engine::PointerEventType type) const
{
    return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Drag || type == Engine::PointerEventType::BeginDrag
        || type == Engine::PointerEventType::EndDrag;
}

void LeverController::onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data)
{
    if (type == Engine::PointerEventType::Down)
        mouseDown(data.position);
    else if (type == Engine::PointerEventType::Drag)
        mouseDrag(data.position);
}

void LeverController::mouseDown(glm::vec2 pointer)
{
    m_pointerY = pointer.y;
    m_startPosition = pointer.y;
}

void LeverController::mouseDrag(glm::vec2 pointer)
{
    m_pointerY = pointer.y;
    float diff = pointer.y - m_startPosition;
    if (diff == 0)
        return;
    // Moving the slider can call rotateFromBack through its listener; the flag makes that return
    // at once, or the same drag would tilt the lever twice.
    m_dragging = true;
    rotate(diff, false);
    if (backLever) {
        // The slider's own range keeps it within 0..1.
        backLever->setValue(backLever->value() + diff * speed / m_totalRange);
        m_lastSliderPosition = backLever->value();
    }
    m_dragging = false;
}

void LeverController::rotateFromBack()
{
    if (m_dragging || !backLever)
        return;
    float value = backLever->value();
    rotate(value - m_lastSliderPosition, true);
    m_lastSliderPosition = value;
}

void LeverController::rotate(float value, bool isPercentual)
{
    // Turns the share into pixels, as the next step multiplies by speed again: 0.1 of the travel
    // ends as 5°. Speed must not be zero.
    if (isPercentual)
        value = m_totalRange * value / speed;
    float a = m_currentRotation + value * speed;
    if (a > m_minRotation && a < m_maxRotation) {
        setPivot(a);
        m_currentRotation = a;
    } else if (a >= m_maxRotation) {
        setPivot(m_maxRotation);
        m_currentRotation = m_maxRotation;
    } else {
        setPivot(m_minRotation);
        m_currentRotation = m_minRotation;
    }
    // The next drag is measured from here, so each event adds only its own movement.
    m_startPosition = m_pointerY;
    if (notifyDLG)
        notifyDLG(level());
}

void LeverController::reset()
{
    // The slider goes first, since its listener may rotate the lever; the angle is then set
    // outright to the middle.
    if (backLever)
        backLever->setValue(0.5f);
    m_currentRotation = m_levelOffset;
    setPivot(m_levelOffset);
}

}
