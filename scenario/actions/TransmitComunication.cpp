#include "scenario/actions/TransmitComunication.h"

#include "app/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "radio/model/VHFAudioTransmission.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"
#include "scenario/Timer.h"
#include "world/RadioStations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace Simulation::Scenario {

namespace {
    // Chunks leave at the pace of 1000 samples per 0.12 s.
    constexpr double kChunkPause = (TransmitComunication::AUDIOCHUNKSIZE / 1000) * 0.12;
    // The transmission's own conditions are first looked at after this much real time.
    constexpr double kConditionGraceMs = 500;
    // A sample no louder than this (40 dB below full scale) is silence, as the pause a recorded
    // voice ends with: the station has stopped speaking though its message still runs.
    constexpr float kSilence = 0.01f;

    // The last chunk that holds any of the voice, not only the silence after it; -1 when none does.
    int lastVoicedChunk(std::vector<float> const& samples)
    {
        auto const loud = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > kSilence; });
        if (loud == samples.rend())
            return -1;
        return static_cast<int>((samples.rend() - loud - 1) / TransmitComunication::AUDIOCHUNKSIZE);
    }

    bool radioListens(VHF::VHFDevice* device)
    {
        VHF::VHFBaseState* state = device ? device->currentVHFState() : nullptr;
        return state && state->isActiveState();
    }

    // The trainee transmits on the channel a station of the exercise is speaking on: the message is
    // talked over, and not heard.
    bool talksOver(ScenarioManager& manager, Scenario const* scenario, VHF::VHFDevice& radio, int frequency)
    {
        if (!manager.runsScenario() || manager.scenario.get() != scenario || manager.status() != ScenarioManager::Status::Running)
            return false;
        auto const& tuned = radio.channels().currentChannel();
        return radio._isPTTPressed && tuned && tuned->rxFreq() == frequency;
    }

    std::string languageCode()
    {
        GameManager* gm = GameManager::instance();
        return gm && !gm->language.code.empty() ? gm->language.code : std::string("EN");
    }
}

std::string TransmitComunication::clipFolder(std::string const& languageCode)
{
    return "Audio/FX/05 - Simulation/Communications" + languageCode;
}

Engine::Routine TransmitComunication::executeAction(ScenarioManager& manager)
{
    BaseStationNPC* station = manager.findStation(stationName);
    if (!station) {
        Engine::Log::warning("TransmitComunication: no station named '" + stationName + "' in the scene; the voice message " + fileName + " is skipped");
        co_return;
    }
    Engine::Routine voice = transmitCR(fileName, stationName, frequency, txPower, station, manager._VHFDevice.get(), manager.scenario.get(), &manager);
    // The countdown holds while the station speaks; a finished-communication condition resumes it.
    if (Timer* timer = manager.timer.get())
        timer->stopTimer();
    Engine::RoutineHandle handle = manager.startAndRegister(std::move(voice));
    if (isBlockCom)
        co_await handle;
    else
        co_await Engine::nextFrame();
}

Engine::Routine TransmitComunication::transmitCR(std::string clipname, std::string txID, int txFrequency, float power, BaseStationNPC* station,
    VHF::VHFDevice* device, Scenario* scenario, ScenarioManager* manager)
{
    Engine::WeakRef<VHF::VHFDevice> radio = device ? device->refAs<VHF::VHFDevice>() : Engine::WeakRef<VHF::VHFDevice>();
    bool const blocking = isBlockCom;
    // The voice that did not hold its step tells the step current at its end; in free practice
    // (an NPC dialog) there is no step to tell.
    auto tellStep = [manager, blocking, scenario](bool pttHeldAtEnd) {
        if (blocking || !manager->runsScenario() || manager->scenario.get() != scenario || !scenario->currentStep)
            return;
        scenario->currentStep->checkCommApprovalCondition(pttHeldAtEnd);
    };
    auto pttHeld = [radio] {
        VHF::VHFDevice* listening = radio.get();
        return listening && listening->_isPTTPressed;
    };

    std::shared_ptr<Engine::AudioClip> clip;
    std::string const path = clipFolder(languageCode()) + "/" + clipname;
    try {
        if (clipname.empty() || clipname.find_first_of("/\\") != std::string::npos)
            throw std::runtime_error("the clip's name must be a file name, not '" + clipname + "'");
        clip = Engine::Resources::loadClip(path);
    } catch (std::exception const& e) {
        Engine::Log::error("TransmitComunication: " + txID + " cannot speak: voice clip " + path + ": " + e.what());
    }
    if (!clip) {
        // Nothing was said: the countdown runs on, and a step waiting for the end of this voice goes on.
        if (Timer* timer = manager->timer.get(); timer && manager->status() == ScenarioManager::Status::Running)
            timer->resumeTimer();
        if (!blocking) {
            // The step that waits for the end of a voice that does not hold its step is the one after
            // it, current once the voice's own step has handed over: a message that was never said
            // ends then, as a spoken one would end later.
            ScenarioStep const* own = scenario ? scenario->currentStep : nullptr;
            co_await Engine::until([manager, scenario, own] {
                return manager->status() != ScenarioManager::Status::Running || manager->scenario.get() != scenario || scenario->currentStep != own;
            });
        }
        tellStep(pttHeld());
        co_return;
    }
    while (!clip->loaded())
        co_await Engine::seconds(0.125);

    // One channel of the clip (the voice clips are mono).
    int const channels = std::max(1, clip->channels());
    std::vector<float> samples;
    auto const frames = static_cast<std::size_t>(clip->samples());
    if (channels == 1 && clip->data().size() >= frames)
        samples.assign(clip->data().begin(), clip->data().begin() + static_cast<std::ptrdiff_t>(frames));
    else {
        samples.resize(frames);
        for (std::size_t k = 0; k < samples.size(); ++k)
            samples[k] = clip->data()[k * static_cast<std::size_t>(channels)];
    }
    int const n = static_cast<int>(samples.size());
    int i = 0;
    double const t0 = Engine::Time::realtimeSinceStartup() * 1000.0;
    double const gameStart = Engine::Time::time();
    int const chunkCount = n / AUDIOCHUNKSIZE + (n % AUDIOCHUNKSIZE != 0 ? 1 : 0);
    // The station speaks up to this chunk; the silence after it is the end of the recording, not of
    // the station's words, and a trainee who answers in it answers the message.
    int const lastVoiced = lastVoicedChunk(samples);
    // Whether the PTT has been down since the station last spoke: a press begun in the silence
    // after the words is a reply, not a key held across the message's end.
    bool heldSinceVoice = false;

    // Every chunk is made before the first leaves: a moving station speaks the whole message from
    // where it was when it began.
    std::vector<std::shared_ptr<VHF::VHFAudioTransmission>> chunks;
    chunks.reserve(static_cast<std::size_t>(chunkCount));
    for (int k = 0; k < chunkCount; ++k) {
        auto tx = std::make_shared<VHF::VHFAudioTransmission>(txID);
        tx->antennaHeight(station->AntennaHeigth());
        tx->frequency(txFrequency);
        tx->isAudio = true;
        tx->txPower(power);
        tx->sourcePosition(Position(station->position().latitude(), station->position().longitude()));
        chunks.push_back(std::move(tx));
    }

    int j = 0;
    while (i < n) {
        VHF::VHFAudioTransmission& chunk = *chunks[static_cast<std::size_t>(j)];
        // The last chunk is filled out with silence.
        int const count = std::min(AUDIOCHUNKSIZE, n - i);
        chunk.audioData.assign(samples.begin() + i, samples.begin() + i + count);
        chunk.audioData.resize(AUDIOCHUNKSIZE, 0.0f);
        i += AUDIOCHUNKSIZE;
        j += 1;
        // A radio that is off, or gone with its scene, hears nothing.
        VHF::VHFDevice* listening = radio.get();
        bool delivered = radioListens(listening);
        if (delivered)
            listening->reception().RXTransmission(chunk);
        char at[32];
        std::snprintf(at, sizeof at, "%.2f", Engine::Time::time() - gameStart);
        manager->recordTransmission("voice " + txID + " " + clipname + " chunk " + std::to_string(j) + "/" + std::to_string(chunkCount) + ": "
                + std::to_string(count) + (count == 1 ? " sample + " : " samples + ") + std::to_string(AUDIOCHUNKSIZE - count) + " silent at " + at + " s"
                + (delivered ? "" : " (radio off)"),
            Engine::LogLevel::Debug);
        double elapsed = Engine::Time::realtimeSinceStartup() * 1000.0 - t0;
        if (elapsed > kConditionGraceMs && !checkComConditions(*manager)) {
            manager->scenarioFailed("voice");
            break;
        }
        bool const voiced = j - 1 <= lastVoiced;
        heldSinceVoice = pttHeld() && (voiced || heldSinceVoice);
        if (voiced && elapsed > kConditionGraceMs && delivered && talksOver(*manager, scenario, *listening, txFrequency)) {
            manager->scenarioFailed("talkover");
            break;
        }
        // Each chunk is due a whole number of pauses after the first, so the frames' rounding of
        // each wait does not add up over a long message.
        co_await Engine::seconds(std::max(0.0, gameStart + kChunkPause * j - Engine::Time::time()));
    }
    tellStep(heldSinceVoice && pttHeld());
}

bool TransmitComunication::checkComConditions(ScenarioManager& manager)
{
    for (auto& condition : comunicationConditions)
        if (!condition->evaluateCondition(manager))
            return false;
    return true;
}

}
