#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace Simulation::VHF {

class RadioTransmission;
class VHFDevice;

// What the trainee hears and the radio's receive side: transmissions offered to the receiver, the
// squelch noise, received voice (one sound source per station), the signal watcher that tells the
// states when a reception has ended, the per-channel squelch threshold, the volume and the two knobs.
// The work behind VHFDevice's reception and squelch operations, which keep their names there.
class VHFDeviceReception final {
public:
    explicit VHFDeviceReception(VHFDevice& radio)
        : m_radio(radio)
    {
    }
    VHFDeviceReception(VHFDeviceReception const&) = delete;
    VHFDeviceReception& operator=(VHFDeviceReception const&) = delete;

    // The knobs report their levels to the radio.
    void wireKnobs();
    void RXTransmission(RadioTransmission const& transmission);
    void playRXAudio(RadioTransmission const& transmission);
    void startSQL();
    void stopSQL();
    void doStopSQL();
    void playSQL(bool launchSignalcontroller);
    void doStopSignalController();
    void startSignalController();
    void callBackSQL(float* data, int count);
    void setSQLLevel(float level);
    void setSQLKnob(float level);
    void setSQLNullLevel(int level, std::string channelNumber);
    void setVolumeLevel(float level);
    void setVolumeKnob(float level);
    void stopDistressACKReceivedSound();
    bool isNoisePlaying() const;

private:
    Engine::Routine SQLLastRxCR();
    Engine::Routine signalController();
    Engine::Routine checkSQLNullLevel(int level, std::string channelNumber);

    VHFDevice& m_radio;
};

}
