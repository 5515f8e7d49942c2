// What the trainee hears: the squelch noise, received voice (one sound source per station), the
// signal watcher that tells the states when a reception has ended, the per-channel squelch threshold,
// the volume and the two knobs.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "radio/model/VHFAudioTransmission.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/KnobDragController.h"
#include "radio/unit/VHFDevice.h"

#include <algorithm>
#include <span>

namespace Simulation::VHF {

namespace {
    // At 8000 samples a second the noise loop lasts half a second.
    constexpr int kNoiseSamples = 4000;
    constexpr int kVoiceSamples = 3000;
    constexpr int kRadioRate = 8000;
    // A signal is paused when nothing has been heard for this long, over when for the second.
    constexpr double kSignalPause = 0.35;
    // signalController looks every 0.5 seconds, so an end is noticed roughly 4.0 to 4.5 seconds
    // after lastRX.
    constexpr double kSignalEnd = 4.0;
    constexpr float kDefaultNullLevel = 4;
}

void VHFDevice::wireKnobs()
{
    if (volumeDragController)
        volumeDragController->notifyDLG = [this](float value) { setVolumeLevel(value); };
    if (sqlDragController)
        sqlDragController->notifyDLG = [this](float value) { setSQLLevel(value); };
}

void VHFDevice::RXTransmission(RadioTransmission const& transmission)
{
    if (rxReceiver)
        rxReceiver->RXTransmission(transmission);
}

bool VHFDevice::isNoisePlaying() const { return audioSourceSQL && audioSourceSQL->isPlaying(); }

// Fills the buffer with white noise from -1 up to 1: a draw of 0.25 becomes -0.5.
void VHFDevice::callBackSQL(float* data, int count)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i)
        data[i] = unit(RandomNumber) * 2.0f - 1.0f;
}

void VHFDevice::startSQL()
{
    if (!audioSourceSQL)
        return;
    // The mixer may still pull the stream after the radio is gone (end of the scene's last frame).
    Engine::WeakRef<VHFDevice> self = refAs<VHFDevice>();
    audioSourceSQL->clip = Engine::AudioClip::create("SQLSound", kNoiseSamples, 1, kRadioRate, true, [self](float* data, int count) {
        if (VHFDevice* radio = self.get())
            radio->callBackSQL(data, count);
        else
            std::fill(data, data + count, 0.0f);
    });
    audioSourceSQL->loop = true;
    audioSourceSQL->play();
}

// Silences the source only. SQLLastRxCR keeps stamping lastRX, so signalController still sees a
// signal; doStopSQL is the call that closes the squelch.
void VHFDevice::stopSQL()
{
    if (audioSourceSQL)
        audioSourceSQL->stop();
}

// Ends the SQLLastRxCR stamps along with the noise, so lastRX grows old unless voice chunks renew
// it. While _isReceivingSignal is still set, the RX label is left for signalController to clear
// after the pause limit.
void VHFDevice::doStopSQL()
{
    stopSQL();
    stopRoutine("SQLLastRxCR");
    if (!_isReceivingSignal && displayMainFixed)
        displayMainFixed->setRXLabel(false);
    _SQLastRxCREnabled = false;
}

// Opens or closes the squelch by comparing the knob's level with the threshold. Equal counts as
// open: against the default 4, a level of 4 gives noise and 5 closes. signalController passes
// false because it is itself the watcher this flag would start.
void VHFDevice::playSQL(bool launchSignalcontroller)
{
    if (_sqlLevel > SQLnullLevel) {
        doStopSQL();
        return;
    }
    // Noise or voice already counts as the signal; going on would lay noise over a voice and tell
    // the state a second time.
    if (_isReceivingSignal)
        return;
    startSQL();
    if (displayMainFixed)
        displayMainFixed->setRXLabel(true);
    if (!_SQLastRxCREnabled) {
        startRoutine("SQLLastRxCR", SQLLastRxCR());
        _SQLastRxCREnabled = true;
    }
    if (VHFBaseState* state = currentVHFState())
        state->receivingRX();
    if (launchSignalcontroller)
        startRoutine("signalController", signalController());
    _isReceivingSignal = true;
}

// Ending the watcher this way leaves _isReceivingSignal and the RX label as they are, and that run
// sends no notReceivingRX.
void VHFDevice::doStopSignalController() { stopRoutine("signalController"); }

void VHFDevice::startSignalController() { startRoutine("signalController", signalController()); }

Engine::Routine VHFDevice::SQLLastRxCR()
{
    // An open squelch counts as a signal that never times out.
    while (true) {
        lastRX = Engine::Time::realtimeSinceStartup();
        // This must stay below kSignalPause (0.25 against 0.35), or signalController could find a
        // pause between two stamps.
        co_await Engine::seconds(0.25);
    }
}

// Watches the age of lastRX. With looks at 0.5, 1.0 and so on after the last chunk, the first
// already passes 0.35 and clears the label; the state hears notReceivingRX only after 4 seconds,
// so short gaps in speech do not end a reception.
Engine::Routine VHFDevice::signalController()
{
    bool paused = false;
    while (true) {
        double silent = Engine::Time::realtimeSinceStartup() - lastRX;
        if (silent > kSignalPause) {
            if (displayMainFixed)
                displayMainFixed->setRXLabel(false);
            // Stays set for the rest of this run, which then no longer lights the label. A chunk
            // that finds _isReceivingSignal cleared starts a run with its own flag.
            paused = true;
            // Cleared before playSQL(false), which returns early while it is set and would not
            // bring the noise back.
            _isReceivingSignal = false;
            // With the squelch open the noise comes back, and with it a signal.
            if (!isNoisePlaying())
                playSQL(false);
        }
        if (silent > kSignalEnd) {
            if (VHFBaseState* state = currentVHFState())
                state->notReceivingRX();
            _isReceivingSignal = false;
            stopRoutine("signalController");
            if (displayMainFixed)
                displayMainFixed->setRXLabel(false);
            co_return;
        }
        if (!paused && displayMainFixed)
            displayMainFixed->setRXLabel(true);
        co_await Engine::seconds(0.5);
    }
}

void VHFDevice::playRXAudio(RadioTransmission const& transmission)
{
    // The class name test is what makes the static_cast below valid.
    if (!canRecieveRx || !ac || transmission.className() != "VHFAudioTransmission")
        return;
    auto const& samples = static_cast<VHFAudioTransmission const&>(transmission).audioData;
    // The clip holds one chunk: a longer one is cut to fit (written past the end it would wrap round
    // over its own start), and a shorter one leaves silence, not the tail of the chunk before.
    std::vector<float> chunk(static_cast<std::size_t>(kVoiceSamples), 0.0f);
    std::copy_n(samples.begin(), std::min(samples.size(), chunk.size()), chunk.begin());
    ac->setData(chunk);

    // A station's source is made on its first chunk, as a child of the noise source's object, and
    // found again by issuerID. If that source has since gone, the reference gives null and a new
    // one replaces it.
    Engine::AudioSource* source = nullptr;
    auto found = audios.find(transmission.issuerID());
    if (found != audios.end())
        source = found->second.get();
    if (!source && audioSourceSQL) {
        Engine::GameObject& object = audioSourceSQL->gameObject().createChild("Audio: " + transmission.issuerID());
        source = &object.addComponent<Engine::AudioSource>();
        source->outputAudioMixerGroup = radioMixer;
        audios[transmission.issuerID()] = source->refAs<Engine::AudioSource>();
    }

    // Stamped before the watcher starts, which would otherwise measure from the previous reception
    // and could end this one at once.
    lastRX = Engine::Time::realtimeSinceStartup();
    if (!_isReceivingSignal) {
        if (VHFBaseState* state = currentVHFState())
            state->receivingRX();
        startRoutine("signalController", signalController());
    }
    if (isNoisePlaying())
        doStopSQL();
    _isReceivingSignal = true;

    if (source) {
        source->clip = ac;
        source->loop = false;
        // Set for each chunk because setVolumeLevel does not reach the station sources; a turn of
        // the knob is heard from the next chunk.
        source->setVolume(_volumeLevel);
        source->play();
    }
}

// The knob value is scaled by ten to match the thresholds: 0.3 becomes 3, under the default 4, and
// 0.5 becomes 5, above it. The current state then decides what to do; without one, only the level
// is stored.
void VHFDevice::setSQLLevel(float level)
{
    _sqlLevel = level * 10;
    if (VHFBaseState* state = currentVHFState())
        state->playSQL();
}

void VHFDevice::setSQLKnob(float level)
{
    if (sqlDragController)
        sqlDragController->setKnob(level);
}

void VHFDevice::setSQLNullLevel(int level, std::string channelNumber)
{
    startRoutine(checkSQLNullLevel(level, std::move(channelNumber)));
}

// Applies the threshold while channelNumber is tuned and puts back 4 elsewhere, also when no
// channel is set. With level 7 for channel 16 and the knob at 5, the squelch is closed on other
// channels and opens on 16. The string is taken by value because the routine outlives the call
// that starts it.
Engine::Routine VHFDevice::checkSQLNullLevel(int level, std::string channelNumber)
{
    float threshold = static_cast<float>(level);
    while (true) {
        bool onChannel = _currentChannel && _currentChannel->channelNumber() == channelNumber;
        if (onChannel && SQLnullLevel != threshold) {
            SQLnullLevel = threshold;
            // Reached only when the threshold changes, not at every look. Passing true starts a
            // watcher for the noise this may let in.
            playSQL(true);
        } else if (!onChannel && SQLnullLevel != kDefaultNullLevel) {
            SQLnullLevel = kDefaultNullLevel;
            playSQL(true);
        }
        co_await Engine::seconds(0.5);
    }
}

void VHFDevice::setVolumeLevel(float level)
{
    _volumeLevel = level;
    for (auto const* source : { &audioSourceSQL, &audioSourceDSCACKDistressReceived, &audioSourceDSCCall, &audioSourceDSCDistress,
             &audioSourceDSCCountdown, &audioSourceDSCSendingDistress })
        if (*source)
            (*source)->setVolume(level);
}

// The argument is not used: the knob goes to the stored _volumeLevel, so a new volume must be
// stored first.
void VHFDevice::setVolumeKnob(float level)
{
    (void)level;
    if (volumeDragController)
        volumeDragController->setKnob(_volumeLevel);
}

}
