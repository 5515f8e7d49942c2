#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Listeners.h"

namespace Engine {

// A pressable UI element: a click over it runs its listeners while it is interactable. It takes
// presses even when not interactable, so a greyed-out button does not let them through.
class Button final : public Component, public PointerEventReceiver {
public:
    std::string typeName() const override { return "Button"; }
    void describe(Description& out) const override;

    bool interactable { true };
    Listeners<> onClick;

    // Runs the listeners as a click would (only when interactable and active).
    void click();

    bool handlesPointerEvent(PointerEventType type) const override;
    void onPointerEvent(PointerEventType type, PointerEventData const& data) override;

protected:
    void onDisable() override { m_pressed = false; }

private:
    bool m_pressed { false };
};

}
