#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/reception/S9LevelValues.h"
#include "radio/reception/VHFGenericReceiver.h"

#include <functional>
#include <memory>

namespace Simulation::VHF {

// The trainee's radio's receiver: heard DSC calls go to onDSCMessageReception, heard voice to rxAudio.
class VHFDeviceReceiver final : public VHFGenericReceiver {
public:
    using DSCMessageReceptionDLG = std::function<void(std::shared_ptr<DSCMessages::DSCMessage>)>;
    using RXAudioDLG = std::function<void(RadioTransmission const&)>;

    VHFDeviceReceiver();

    // The call of every DSC transmission heard (never called with a missing call).
    DSCMessageReceptionDLG onDSCMessageReception;
    // Every voice transmission heard; the radio plays its samples.
    RXAudioDLG rxAudio;
    // The table entry of S5.
    S9LevelValue S5Value;

    void processRXAudio(RadioTransmission const& radioTX, RXSignalStrength const& signal) override;
    void processDSCMessage(RadioTransmission const& radioTX, RXSignalStrength const& signal) override;
};

}
