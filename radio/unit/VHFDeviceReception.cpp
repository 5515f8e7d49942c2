/*
 * Plays what the radio hears and keeps track of whether a signal is present. Transmissions go
 * through rxReceiver, which calls back into playRXAudio for voice or into the DSC entry for calls.
 * Voice and the open squelch both refresh lastRX, and the signalController routine polls that time
 * to hide the RX label, bring the noise back and finally tell the current state that reception has
 * ended. _isReceivingSignal links these paths: it decides whether a sound begins a new reception
 * or continues one. createReceiver must run before anything can be heard.
 */
#include "radio/unit/VHFDeviceReception.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "radio/model/VHFAudioTransmission.h"
#include "radio/reception/VHFDeviceReceiver.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/KnobDragController.h"
#include "radio/unit/VHFDevice.h"

#include <algorithm>
#include <random>
#include <span>
#include <vector>

namespace Simulation::VHF {

namespace {
    // At 8000 samples a second the noise clip lasts 0.5 s and a voice chunk 0.375 s.
    constexpr int kNoiseSamples = 4000;
    constexpr int kVoiceSamples = 3000;
    constexpr int kRadioRate = 8000;
    // A signal is paused when nothing has been heard for this long, over when for the second.
    constexpr double kSignalPause = 0.35;
    constexpr double kSignalEnd = 4.0;
    // Matches the initial SQLnullLevel, and is what checkSQLNullLevel restores away from its
    // channel.
    constexpr float kDefaultNullLevel = 4;
}

VHFDeviceReception::VHFDeviceReception(VHFDevice& radio)
    : RandomNumber(std::random_device {}())
    , m_radio(radio)
{
}

// Defaulted here because destroying rxReceiver needs the full VHFDeviceReceiver type.
VHFDeviceReception::~VHFDeviceReception() = default;

void VHFDeviceReception::wireKnobs()
{
    if (m_radio.volumeDragController)
        m_radio.volumeDragController->notifyDLG = [this](float value) { setVolumeLevel(value); };
    if (m_radio.sqlDragController)
        m_radio.sqlDragController->notifyDLG = [this](float value) { setSQLLevel(value); };
}

void VHFDeviceReception::createReceiver()
{
    rxReceiver = std::make_unique<VHFDeviceReceiver>();
    // The receiver gets functions, not values, so each query sees the radio as it is at that
    // moment and a retune or knob turn needs no update here.
    rxReceiver->getCurrentChannel = [this] { return m_radio.channels().currentChannel(); };
    rxReceiver->antennaHeight = [this] { return m_radio.antennaHeigth; };
    rxReceiver->rxSensitivity = [this] { return m_radio.rxSensitivity; };
    rxReceiver->currentPosition = [this] { return *m_radio.simPosTimeData.position(); };
    // A radio that has no state yet counts as inactive.
    rxReceiver->isDeviceActive = [this] { return m_radio.currentState() && m_radio.currentState()->isActiveState(); };
    rxReceiver->SQLLevel = [this] { return _sqlLevel; };
    rxReceiver->MMSI = [this] { return m_radio.mmsi(); };
    rxReceiver->onDSCMessageReception = [this](std::shared_ptr<DSCMessages::DSCMessage> message) { m_radio.dsc().onDSCMessageRx(std::move(message)); };
    rxReceiver->rxAudio = [this](RadioTransmission const& transmission) { playRXAudio(transmission); };
    ac = Engine::AudioClip::create("RXRadio", kVoiceSamples, 1, kRadioRate);
}

void VHFDeviceReception::RXTransmission(RadioTransmission const& transmission)
{
    if (rxReceiver)
        rxReceiver->RXTransmission(transmission);
}

void VHFDeviceReception::callBackSQL(float* data, int count)
{
    // The generator taken once: this runs on every noise buffer the mixer pulls.
    std::mt19937& random = RandomNumber;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Maps [0, 1) onto [-1, 1): 0.25 becomes -0.5 and 0.75 becomes 0.5.
    for (int i = 0; i < count; ++i)
        data[i] = unit(random) * 2.0f - 1.0f;
}

void VHFDeviceReception::startSQL()
{
    if (!m_radio.audioSourceSQL)
        return;
    // The mixer may still pull the stream after the radio is gone (end of the scene's last frame).
    Engine::WeakRef<VHFDevice> self = m_radio.refAs<VHFDevice>();
    m_radio.audioSourceSQL->clip = Engine::AudioClip::create("SQLSound", kNoiseSamples, 1, kRadioRate, true, [self](float* data, int count) {
        if (VHFDevice* radio = self.get())
            radio->reception().callBackSQL(data, count);
        else
            std::fill(data, data + count, 0.0f);
    });
    m_radio.audioSourceSQL->loop = true;
    m_radio.audioSourceSQL->play();
}

void VHFDeviceReception::stopSQL()
{
    if (m_radio.audioSourceSQL)
        m_radio.audioSourceSQL->stop();
}

void VHFDeviceReception::powerOff()
{
    canRecieveRx = true;
    _isReceivingSignal = false;
    // playSQL starts the keep-alive only while this mark is false; left set, it would keep the
    // next open squelch from refreshing lastRX.
    _SQLastRxCREnabled = false;
    stopSQL();
    // The sources stay in the map and are used again when their station is next heard.
    for (auto const& [station, source] : audios)
        if (source)
            source->stop();
}

void VHFDeviceReception::doStopSQL()
{
    stopSQL();
    // With the keep-alive stopped lastRX begins to age, which lets signalController see the
    // silence.
    m_radio.stopRoutine("SQLLastRxCR");
    if (!_isReceivingSignal && m_radio.screens().displayMainFixed)
        m_radio.screens().displayMainFixed->setRXLabel(false);
    _SQLastRxCREnabled = false;
}

void VHFDeviceReception::playSQL(bool launchSignalcontroller)
{
    // A higher level means a tighter squelch. With the threshold at 4, level 3 opens the noise and
    // level 5 closes it. Closing leaves _isReceivingSignal alone; the watcher clears it once the
    // channel has been quiet long enough.
    if (_sqlLevel > SQLnullLevel) {
        doStopSQL();
        return;
    }
    // Keeps noise from starting over a voice being received. signalController clears the mark
    // after a pause and then calls back here.
    if (_isReceivingSignal)
        return;
    startSQL();
    if (m_radio.screens().displayMainFixed)
        m_radio.screens().displayMainFixed->setRXLabel(true);
    if (!_SQLastRxCREnabled) {
        m_radio.startRoutine("SQLLastRxCR", SQLLastRxCR());
        _SQLastRxCREnabled = true;
    }
    if (VHFBaseState* state = m_radio.currentVHFState())
        state->receivingRX();
    // signalController passes false when it calls this, since it is already watching.
    if (launchSignalcontroller)
        m_radio.startRoutine("signalController", signalController());
    _isReceivingSignal = true;
}

Engine::Routine VHFDeviceReception::SQLLastRxCR()
{
    // An open squelch counts as a signal that never times out.
    while (true) {
        lastRX = Engine::Time::realtimeSinceStartup();
        // Shorter than kSignalPause, so that between two refreshes the watcher does not take an
        // open squelch for a pause.
        co_await Engine::seconds(0.25);
    }
}

// Polls the time since lastRX every 0.5 s. After a last chunk, a silence over 0.35 s hides RX and
// lets the noise return if the squelch is open. If nothing refreshes lastRX, the first poll past 4
// s tells the state and ends the routine, so the notice can come about half a second late.
Engine::Routine VHFDeviceReception::signalController()
{
    bool paused = false;
    while (true) {
        double silent = Engine::Time::realtimeSinceStartup() - lastRX;
        if (silent > kSignalPause) {
            if (m_radio.screens().displayMainFixed)
                m_radio.screens().displayMainFixed->setRXLabel(false);
            // Not reset within this routine. Voice that returns after a pause finds
            // _isReceivingSignal false, and playRXAudio starts a watcher afresh.
            paused = true;
            _isReceivingSignal = false;
            // With the squelch open the noise comes back, and with it a signal.
            if (!isNoisePlaying())
                playSQL(false);
        }
        if (silent > kSignalEnd) {
            if (VHFBaseState* state = m_radio.currentVHFState())
                state->notReceivingRX();
            _isReceivingSignal = false;
            m_radio.stopRoutine("signalController");
            if (m_radio.screens().displayMainFixed)
                m_radio.screens().displayMainFixed->setRXLabel(false);
            co_return;
        }
        if (!paused && m_radio.screens().displayMainFixed)
            m_radio.screens().displayMainFixed->setRXLabel(true);
        co_await Engine::seconds(0.5);
    }
}

void VHFDeviceReception::playRXAudio(RadioTransmission const& transmission)
{
    // The class name check is what makes the static_cast below valid. Voice is also ignored while
    // canRecieveRx is false or before createReceiver has made the clip.
    if (!canRecieveRx || !ac || transmission.className() != "VHFAudioTransmission")
        return;
    auto const& samples = static_cast<VHFAudioTransmission const&>(transmission).audioData;
    // The clip holds one chunk: a longer one is cut to fit (written past the end it would wrap round
    // over its own start), and a shorter one leaves silence, not the tail of the chunk before.
    auto const voice = static_cast<std::size_t>(kVoiceSamples);
    // 3500 samples are cut to 3000; with 2000, the remaining 1000 positions from offset 2000 are
    // filled with silence.
    std::size_t const taken = std::min(samples.size(), voice);
    if (ac->data().size() == voice) {
        // Straight into the clip, which holds just one chunk.
        static std::vector<float> const silence(voice, 0.0f);
        ac->setData(std::span<float const>(samples.data(), taken));
        if (taken < voice)
            ac->setData(std::span<float const>(silence.data(), voice - taken), static_cast<int>(taken));
    } else {
        // When the clip's buffer is not exactly one chunk long, a full chunk is built first,
        // already padded with zeros, and written in one go.
        std::vector<float> chunk(voice, 0.0f);
        std::copy_n(samples.begin(), taken, chunk.begin());
        ac->setData(chunk);
    }

    Engine::AudioSource* source = nullptr;
    auto found = audios.find(transmission.issuerID());
    if (found != audios.end())
        source = found->second.get();
    // Reached for a station not heard before or one whose source is gone; the new source replaces
    // the old map entry. Without a noise source to hang it on there is no sound, but the reception
    // marks are still updated.
    if (!source && m_radio.audioSourceSQL) {
        Engine::GameObject& object = m_radio.audioSourceSQL->gameObject().createChild("Audio: " + transmission.issuerID());
        source = &object.addComponent<Engine::AudioSource>();
        source->outputAudioMixerGroup = m_radio.radioMixer;
        audios[transmission.issuerID()] = source->refAs<Engine::AudioSource>();
    }

    // Set before the watcher starts, so that its first check measures from this chunk and not from
    // an earlier reception.
    lastRX = Engine::Time::realtimeSinceStartup();
    if (!_isReceivingSignal) {
        if (VHFBaseState* state = m_radio.currentVHFState())
            state->receivingRX();
        m_radio.startRoutine("signalController", signalController());
    }
    // Voice silences the noise. doStopSQL also ends the keep-alive, so from here only arriving
    // chunks hold the signal up.
    if (isNoisePlaying())
        doStopSQL();
    _isReceivingSignal = true;

    if (source) {
        source->clip = ac;
        source->loop = false;
        // Volume is set with each chunk because setVolumeLevel does not touch the station sources.
        source->setVolume(_volumeLevel);
        source->play();
    }
}

void VHFDeviceReception::setSQLLevel(float level)
{
    // Brings the knob's report to the scale of SQLnullLevel: 0.3 becomes 3, which opens a
    // threshold of 4.
    _sqlLevel = level * 10;
    if (VHFBaseState* state = m_radio.currentVHFState())
        state->playSQL();
}

void VHFDeviceReception::setSQLKnob(float level)
{
    if (m_radio.sqlDragController)
        m_radio.sqlDragController->setKnob(level);
}

void VHFDeviceReception::setSQLNullLevel(int level, std::string channelNumber)
{
    m_radio.startRoutine(checkSQLNullLevel(level, std::move(channelNumber)));
}

// Both parameters are taken by value because the routine goes on after its caller's arguments are
// gone. The noise is judged again only when the threshold changes. With level 7 for a channel and
// the squelch at 5, tuning to it opens the noise (5 is not above 7), and leaving it closes the
// noise (5 is above 4).
Engine::Routine VHFDeviceReception::checkSQLNullLevel(int level, std::string channelNumber)
{
    float threshold = static_cast<float>(level);
    while (true) {
        bool onChannel = m_radio.channels().currentChannel() && m_radio.channels().currentChannel()->channelNumber() == channelNumber;
        if (onChannel && SQLnullLevel != threshold) {
            SQLnullLevel = threshold;
            playSQL(true);
        } else if (!onChannel && SQLnullLevel != kDefaultNullLevel) {
            SQLnullLevel = kDefaultNullLevel;
            playSQL(true);
        }
        co_await Engine::seconds(0.5);
    }
}

void VHFDeviceReception::setVolumeLevel(float level)
{
    _volumeLevel = level;
    for (auto const* source : { &m_radio.audioSourceSQL, &m_radio.audioSourceDSCACKDistressReceived, &m_radio.audioSourceDSCCall, &m_radio.audioSourceDSCDistress,
             &m_radio.audioSourceDSCCountdown, &m_radio.audioSourceDSCSendingDistress })
        if (*source)
            (*source)->setVolume(level);
}

void VHFDeviceReception::setVolumeKnob(float level)
{
    (void)level;
    if (m_radio.volumeDragController)
        m_radio.volumeDragController->setKnob(_volumeLevel);
}

bool VHFDeviceReception::isNoisePlaying() const { return m_radio.audioSourceSQL && m_radio.audioSourceSQL->isPlaying(); }

void VHFDeviceReception::doStopSignalController() { m_radio.stopRoutine("signalController"); }

// Leaves lastRX as it is, so if the last sound is already over 4 s old the first check reports the
// end of reception.
void VHFDeviceReception::startSignalController() { m_radio.startRoutine("signalController", signalController()); }

void VHFDeviceReception::stopDistressACKReceivedSound()
{
    if (m_radio.audioSourceDSCACKDistressReceived)
        m_radio.audioSourceDSCACKDistressReceived->stop();
}

}
