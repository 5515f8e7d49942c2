/*
 * Keeps a value within 0 to 1 and moves the fill and handle anchors to match. Code and pointer
 * input share store, whose result decides whether setValue notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::describe(Description& out) const
{
    out.emplace_back("value", std::to_string(m_value));
    out.emplace_back("interactable", interactable ? "true" : "false");
}

bool Slider::store(float value)
{
    float v = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (v == m_value)
        return false;
    m_value = v;
    updateParts();
    return true;
}

void Slider::setValue(float value)
{
    if (store(value))
        onValueChanged.invoke(m_value);
}

void Slider::setValueWithoutNotify(float value) { store(value); }

void Slider::updateParts()
{
    if (auto* fill = fillRect.get())
        setAnchorSpan(*fill, direction, 0.0f, m_value);
    // Both anchors meet at the value, so the handle's length along the axis comes from its
    // sizeDelta alone.
    if (auto* handle = handleRect.get())
        setAnchorSpan(*handle, direction, m_value, m_value);
}

bool Slider::handlesPointerEvent(PointerEventType type) const
{
    return type == PointerEventType::Down || type == PointerEventType::BeginDrag || type == PointerEventType::Drag;
}

void Slider::onPointerEvent(PointerEventType, PointerEventData const& data)
{
    if (!interactable)
        return;
    // Uses the pointer's position, not its movement, so the value jumps to the pointer; past the
    // end, 1.3 is clamped to 1.
    if (auto* rt = getComponent<RectTransform>())
        setValue(fractionAlong(*rt, data.position, direction));
}

}
