#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "radio/unit/VHFButtonIDEnum.h"

namespace Simulation::VHF {

class VHFDevice;

// One key of the radio panel: its pointer press, release and click go to the radio's handlers for
// that key. The key object is named "Key" + the key's name ("KeyPOWERONOFF").
class VHFKey final : public Engine::Component {
public:
    std::string typeName() const override { return "VHFKey"; }
    void describe(Engine::Description& out) const override;

    void press();
    void release();
    void click();
    bool isDown() const { return m_down; }

    VHFButtonIDEnum key { VHFButtonIDEnum::POWERONOFF };
    Engine::WeakRef<VHFDevice> device;

private:
    bool m_down { false };
};

}
