#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/reception/VHFGenericReceiver.h"

#include <functional>
#include <memory>

namespace Simulation::VHF::NPC {

// A computer-controlled station's receiver: always on, listening on every frequency, deaf to voice;
// heard DSC calls go to onDSCMessageReception. The station wires the other inputs.
class VHFNPCRX final : public VHFGenericReceiver {
public:
    using DSCMessageReceptionDLG = std::function<void(std::shared_ptr<DSCMessages::DSCMessage>)>;

    VHFNPCRX();

    // The call of every DSC transmission heard (never called with a missing call).
    DSCMessageReceptionDLG onDSCMessageReception;

    // A station's set is always on.
    static bool isVHFActive() { return true; }

    bool checkChannel(std::int32_t rxFreq) override;
    void processRXAudio(RadioTransmission const& radioTX, RXSignalStrength const& signal) override;
    void processDSCMessage(RadioTransmission const& radioTX, RXSignalStrength const& signal) override;
};

}
