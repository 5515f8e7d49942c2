#include "radio/unit/VHFDeviceReception.h"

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
#include <random>

namespace Simulation::VHF {

namespace {
    constexpr int kNoiseSamples = 4000;
    constexpr int kVoiceSamples = 3000;
    constexpr int kRadioRate = 8000;
    // A signal is paused when nothing has been heard for this long, over when for the second.
    constexpr double kSignalPause = 0.35;
    constexpr double kSignalEnd = 4.0;
    constexpr float kDefaultNullLevel = 4;
}

void VHFDeviceReception::wireKnobs()
{
    if (m_radio.volumeDragController)
        m_radio.volumeDragController->notifyDLG = [this](float value) { setVolumeLevel(value); };
    if (m_radio.sqlDragController)
        m_radio.sqlDragController->notifyDLG = [this](float value) { setSQLLevel(value); };
}

void VHFDeviceReception::RXTransmission(RadioTransmission const& transmission)
{
    if (m_radio.rxReceiver)
        m_radio.rxReceiver->RXTransmission(transmission);
}

void VHFDeviceReception::callBackSQL(float* data, int count)
{
    // The generator taken once: this runs on every noise buffer the mixer pulls.
    std::mt19937& random = m_radio.RandomNumber;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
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
            radio->callBackSQL(data, count);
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

void VHFDeviceReception::doStopSQL()
{
    stopSQL();
    m_radio.stopRoutine("SQLLastRxCR");
    if (!m_radio._isReceivingSignal && m_radio.screens().displayMainFixed)
        m_radio.screens().displayMainFixed->setRXLabel(false);
    m_radio._SQLastRxCREnabled = false;
}

void VHFDeviceReception::playSQL(bool launchSignalcontroller)
{
    if (m_radio._sqlLevel > m_radio.SQLnullLevel) {
        doStopSQL();
        return;
    }
    if (m_radio._isReceivingSignal)
        return;
    startSQL();
    if (m_radio.screens().displayMainFixed)
        m_radio.screens().displayMainFixed->setRXLabel(true);
    if (!m_radio._SQLastRxCREnabled) {
        m_radio.startRoutine("SQLLastRxCR", SQLLastRxCR());
        m_radio._SQLastRxCREnabled = true;
    }
    if (VHFBaseState* state = m_radio.currentVHFState())
        state->receivingRX();
    if (launchSignalcontroller)
        m_radio.startRoutine("signalController", signalController());
    m_radio._isReceivingSignal = true;
}

Engine::Routine VHFDeviceReception::SQLLastRxCR()
{
    // An open squelch counts as a signal that never times out.
    while (true) {
        m_radio.lastRX = Engine::Time::realtimeSinceStartup();
        co_await Engine::seconds(0.25);
    }
}

Engine::Routine VHFDeviceReception::signalController()
{
    bool paused = false;
    while (true) {
        double silent = Engine::Time::realtimeSinceStartup() - m_radio.lastRX;
        if (silent > kSignalPause) {
            if (m_radio.screens().displayMainFixed)
                m_radio.screens().displayMainFixed->setRXLabel(false);
            paused = true;
            m_radio._isReceivingSignal = false;
            // With the squelch open the noise comes back, and with it a signal.
            if (!isNoisePlaying())
                playSQL(false);
        }
        if (silent > kSignalEnd) {
            if (VHFBaseState* state = m_radio.currentVHFState())
                state->notReceivingRX();
            m_radio._isReceivingSignal = false;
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
    if (!m_radio.canRecieveRx || !m_radio.ac || transmission.className() != "VHFAudioTransmission")
        return;
    auto const& samples = static_cast<VHFAudioTransmission const&>(transmission).audioData;
    // The clip holds one chunk: a longer one is cut to fit (written past the end it would wrap round
    // over its own start), and a shorter one leaves silence, not the tail of the chunk before.
    std::vector<float> chunk(static_cast<std::size_t>(kVoiceSamples), 0.0f);
    std::copy_n(samples.begin(), std::min(samples.size(), chunk.size()), chunk.begin());
    m_radio.ac->setData(chunk);

    Engine::AudioSource* source = nullptr;
    auto found = m_radio.audios.find(transmission.issuerID());
    if (found != m_radio.audios.end())
        source = found->second.get();
    if (!source && m_radio.audioSourceSQL) {
        Engine::GameObject& object = m_radio.audioSourceSQL->gameObject().createChild("Audio: " + transmission.issuerID());
        source = &object.addComponent<Engine::AudioSource>();
        source->outputAudioMixerGroup = m_radio.radioMixer;
        m_radio.audios[transmission.issuerID()] = source->refAs<Engine::AudioSource>();
    }

    m_radio.lastRX = Engine::Time::realtimeSinceStartup();
    if (!m_radio._isReceivingSignal) {
        if (VHFBaseState* state = m_radio.currentVHFState())
            state->receivingRX();
        m_radio.startRoutine("signalController", signalController());
    }
    if (isNoisePlaying())
        doStopSQL();
    m_radio._isReceivingSignal = true;

    if (source) {
        source->clip = m_radio.ac;
        source->loop = false;
        source->setVolume(m_radio._volumeLevel);
        source->play();
    }
}

void VHFDeviceReception::setSQLLevel(float level)
{
    m_radio._sqlLevel = level * 10;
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

Engine::Routine VHFDeviceReception::checkSQLNullLevel(int level, std::string channelNumber)
{
    float threshold = static_cast<float>(level);
    while (true) {
        bool onChannel = m_radio.channels().currentChannel() && m_radio.channels().currentChannel()->channelNumber() == channelNumber;
        if (onChannel && m_radio.SQLnullLevel != threshold) {
            m_radio.SQLnullLevel = threshold;
            playSQL(true);
        } else if (!onChannel && m_radio.SQLnullLevel != kDefaultNullLevel) {
            m_radio.SQLnullLevel = kDefaultNullLevel;
            playSQL(true);
        }
        co_await Engine::seconds(0.5);
    }
}

void VHFDeviceReception::setVolumeLevel(float level)
{
    m_radio._volumeLevel = level;
    for (auto const* source : { &m_radio.audioSourceSQL, &m_radio.audioSourceDSCACKDistressReceived, &m_radio.audioSourceDSCCall, &m_radio.audioSourceDSCDistress,
             &m_radio.audioSourceDSCCountdown, &m_radio.audioSourceDSCSendingDistress })
        if (*source)
            (*source)->setVolume(level);
}

void VHFDeviceReception::setVolumeKnob(float level)
{
    (void)level;
    if (m_radio.volumeDragController)
        m_radio.volumeDragController->setKnob(m_radio._volumeLevel);
}

bool VHFDeviceReception::isNoisePlaying() const { return m_radio.audioSourceSQL && m_radio.audioSourceSQL->isPlaying(); }

void VHFDeviceReception::doStopSignalController() { m_radio.stopRoutine("signalController"); }

void VHFDeviceReception::startSignalController() { m_radio.startRoutine("signalController", signalController()); }

void VHFDeviceReception::stopDistressACKReceivedSound()
{
    if (m_radio.audioSourceDSCACKDistressReceived)
        m_radio.audioSourceDSCACKDistressReceived->stop();
}

}
