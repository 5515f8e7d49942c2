#pragma once

#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"

#include <map>
#include <memory>
#include <random>
#include <string>

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace Simulation::VHF {

class RadioTransmission;
class VHFDevice;
class VHFDeviceReceiver;

// What the trainee hears and the radio's receive side: transmissions offered to the receiver, the
// squelch noise, received voice (one sound source per station), the signal watcher that tells the
// states when a reception has ended, the per-channel squelch threshold, the volume and the two knobs.
// It owns the receiver, the squelch and volume levels, the reception marks and the voice sources.
// Reached as VHFDevice::reception().
class VHFDeviceReception final {
public:
    explicit VHFDeviceReception(VHFDevice& radio);
    ~VHFDeviceReception();
    VHFDeviceReception(VHFDeviceReception const&) = delete;
    VHFDeviceReception& operator=(VHFDeviceReception const&) = delete;

    // The knobs report their levels to the radio.
    void wireKnobs();
    // The radio's receiver, reading the tuned channel, antenna, position, power, squelch and MMSI live
    // from the radio, and the clip the voice chunks are copied into.
    void createReceiver();
    // Offers a transmission to the receiver: heard voice is played, heard DSC goes to the DSC entry.
    void RXTransmission(RadioTransmission const& transmission);
    // Plays a voice chunk the receiver accepted, through the issuing station's own sound source.
    void playRXAudio(RadioTransmission const& transmission);
    // A fresh looping noise clip on the noise source ("SQLSound", 4000 samples at 8 kHz).
    void startSQL();
    void stopSQL();
    // Stops the noise and its keep-alive; hides RX unless a signal is being received.
    void doStopSQL();
    // Squelch open (level at or below SQLnullLevel): noise, RX and a signal as far as the states
    // know; closed: the noise stops.
    void playSQL(bool launchSignalcontroller);
    void doStopSignalController();
    // Starts a signal watcher, which tells the current state when the channel has been quiet for
    // over 4 s since the last thing heard.
    void startSignalController();
    // The noise: uniform values in [-1, 1) from RandomNumber.
    void callBackSQL(float* data, int count);
    // The squelch knob's report (0.02 to 1.02); only a powered radio re-evaluates the noise.
    void setSQLLevel(float level);
    float SQLLevel() const { return _sqlLevel; }
    // Whether the squelch level lies between the two, both included (what the scenario and quiz
    // conditions on the squelch ask).
    bool squelchWithin(float minLevel, float maxLevel) const { return minLevel <= _sqlLevel && _sqlLevel <= maxLevel; }
    void SQLLevel(float level) { _sqlLevel = level; }
    // Turns the squelch knob to a level without a report.
    void setSQLKnob(float level);
    // Gives one channel its own opening threshold while it is tuned (a watcher every 0.5 s until
    // power-off); other channels go back to 4. Each call adds a watcher.
    void setSQLNullLevel(int level, std::string channelNumber);
    // The volume knob's report; applied to the noise and the DSC sounds at once, to voice per chunk.
    void setVolumeLevel(float level);
    // Turns the volume knob to the stored volume (the argument is not used: callers store it first).
    void setVolumeKnob(float level);
    float volumeLevel() const { return _volumeLevel; }
    bool isReceivingSignal() const { return _isReceivingSignal; }
    void isReceivingSignal(bool receiving) { _isReceivingSignal = receiving; }
    void stopDistressACKReceivedSound();
    // Switched off: nothing is being received and voice may be heard again, the squelch keep-alive
    // mark is cleared, and the noise and every station's voice stop (a chunk still sounding would
    // otherwise carry on out of a dead set for a moment).
    void powerOff();
    bool isNoisePlaying() const;

    // When the last thing was heard (an open squelch counts, every 0.25 s).
    double lastRX { 0 };
    // One voice source per transmitting station, children of the noise source.
    std::map<std::string, Engine::WeakRef<Engine::AudioSource>, std::less<>> audios;
    // False while the trainee transmits on a simplex channel: the radio hears no voice then.
    bool canRecieveRx { true };
    bool _SQLastRxCREnabled { false };
    // The clip every voice chunk is copied into ("RXRadio", 3000 samples at 8 kHz), shared by the
    // stations' sources.
    std::shared_ptr<Engine::AudioClip> ac;
    // The squelch level at or below which the noise opens; a channel may have its own.
    float SQLnullLevel { 4 };

private:
    Engine::Routine SQLLastRxCR();
    Engine::Routine signalController();
    Engine::Routine checkSQLNullLevel(int level, std::string channelNumber);

    std::mt19937 RandomNumber;
    VHFDevice& m_radio;
    std::unique_ptr<VHFDeviceReceiver> rxReceiver;
    float _sqlLevel { 0 };
    float _volumeLevel { 0.5f };
    bool _isReceivingSignal { false };
};

}
