#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/SlideDirection.h"

namespace Engine {

class RectTransform;

// A value from 0 to 1 set by pressing or dragging along the slider (the throttle's panel lever is
// a vertical one). Changing the value, from code or by the pointer, notifies the listeners at
// once; setting the value it already has notifies nothing.
class Slider final : public Component, public PointerEventReceiver {
public:
    std::string typeName() const override { return "Slider"; }
    void describe(Description& out) const override;

    SlideDirection direction { SlideDirection::LeftToRight };
    bool interactable { true };
    // Optional parts, moved to follow the value: the fill spans from the start to the value, the
    // handle stands at the value (both by their anchors along the slider's axis).
    WeakRef<RectTransform> fillRect;
    WeakRef<RectTransform> handleRect;
    Listeners<float> onValueChanged;

    float value() const { return m_value; }
    // Clamped to 0..1 (not-a-number counts as 0).
    void setValue(float value);
    void setValueWithoutNotify(float value);

    bool handlesPointerEvent(PointerEventType type) const override;
    void onPointerEvent(PointerEventType type, PointerEventData const& data) override;

protected:
    void onStart() override { updateParts(); }

private:
    bool store(float value);
    void updateParts();

    float m_value { 0.0f };
};

}
