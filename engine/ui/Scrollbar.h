#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/SlideDirection.h"

namespace Engine {

class RectTransform;

// A scroll bar: a handle `size` long (a fraction of the track) at a position `value` (0 at the
// start, 1 at the end). Dragging moves the handle; pressing the track centres it there. Changing
// the value notifies the listeners at once (not when it does not change).
class Scrollbar final : public Component, public PointerEventReceiver {
public:
    std::string typeName() const override { return "Scrollbar"; }
    void describe(Description& out) const override;

    SlideDirection direction { SlideDirection::BottomToTop };
    bool interactable { true };
    WeakRef<RectTransform> handleRect;
    Listeners<float> onValueChanged;

    float value() const { return m_value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return m_size; }
    // Clamped to 0..1.
    void setSize(float size);

    bool handlesPointerEvent(PointerEventType type) const override;
    void onPointerEvent(PointerEventType type, PointerEventData const& data) override;

protected:
    void onStart() override { updateHandle(); }

private:
    bool store(float value);
    void updateHandle();

    float m_value { 0.0f };
    float m_size { 0.2f };
};

}
