#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"
#include "radio/unit/VHFButtonIDEnum.h"

namespace Simulation::VHF {

class VHFDevice;
}

class DevicesAnimationController;

namespace Simulation::VHF {

// One key of the radio panel: its pointer press, release and click go to the radio's handlers for
// that key. The key object is named "Key" + the key's name ("KeyPOWERONOFF").
class VHFKey final : public Engine::Component, public Engine::PointerEventReceiver {
public:
    std::string typeName() const override { return "VHFKey"; }
    void describe(Engine::Description& out) const override;

    bool handlesPointerEvent(Engine::PointerEventType type) const override;
    void onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data) override;

    void press();
    void release();
    void click();

    VHFButtonIDEnum key { VHFButtonIDEnum::POWERONOFF };
    Engine::WeakRef<VHFDevice> device;
    // Where the press animation goes (the panel's animation controller); none on a bare panel.
    Engine::WeakRef<DevicesAnimationController> animations;

private:
    bool m_down { false };
};

}
