#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

// Closes a panel with a click anywhere on it (the about panel): the tap sound, then the panel hides.
class HideOnPointerClick final : public Engine::Component, public Engine::PointerEventReceiver {
public:
    Engine::WeakRef<Engine::GameObject> panelCredits;

    std::string typeName() const override { return "HideOnPointerClick"; }

    bool handlesPointerEvent(Engine::PointerEventType type) const override { return type == Engine::PointerEventType::Click; }
    void onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data) override;
};
