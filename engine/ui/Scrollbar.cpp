/*
 * Holds a value and a handle size, both kept within 0 to 1, and shows them through the handle's
 * anchors. Pointer input is turned into fractions of the track and goes through setValue, which
 * notifies only when store reports a change.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
    // std::clamp would let not-a-number through, and since it never equals itself, store would
    // then report a change every time.
    float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}

void Scrollbar::describe(Description& out) const
{
    out.emplace_back("value", std::to_string(m_value));
    out.emplace_back("size", std::to_string(m_size));
}

bool Scrollbar::store(float value)
{
    float v = clamp01(value);
    if (v == m_value)
        return false;
    m_value = v;
    updateHandle();
    return true;
}

void Scrollbar::setValue(float value)
{
    if (store(value))
        onValueChanged.invoke(m_value);
}

void Scrollbar::setValueWithoutNotify(float value) { store(value); }

void Scrollbar::setSize(float size)
{
    m_size = clamp01(size);
    updateHandle();
}

void Scrollbar::updateHandle()
{
    if (auto* handle = handleRect.get()) {
        // The handle's start travels only the part of the track the handle leaves free: value 0.5
        // and size 0.2 span 0.4 to 0.6.
        float start = m_value * (1.0f - m_size);
        setAnchorSpan(*handle, direction, start, start + m_size);
    }
}

bool Scrollbar::handlesPointerEvent(PointerEventType type) const
{
    return type == PointerEventType::Down || type == PointerEventType::BeginDrag || type == PointerEventType::Drag;
}

void Scrollbar::onPointerEvent(PointerEventType type, PointerEventData const& data)
{
    auto* rt = getComponent<RectTransform>();
    // A handle that fills the track has nowhere to go, and leaving here keeps `travel` above zero
    // for the divisions below.
    if (!interactable || !rt || m_size >= 1.0f)
        return;
    float travel = 1.0f - m_size;
    if (type == PointerEventType::Down) {
        // With size 0.2 and value 0, a press at 0.8 sets (0.8 - 0.1) / 0.8 = 0.875, so the handle
        // spans 0.7 to 0.9.
        float t = fractionAlong(*rt, data.position, direction);
        float start = m_value * travel;
        // A press on the handle itself only grabs it.
        if (t < start || t > start + m_size)
            setValue((t - m_size * 0.5f) / travel);
    } else if (type == PointerEventType::Drag) {
        setValue(m_value + deltaAlong(*rt, data.delta, direction) / travel);
    }
}

}
