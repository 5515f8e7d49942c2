/*
 * Starts and stops the voices of a source and tells the mixer about each one. Starting a voice
 * opens its play record, stores it in m_voices and registers the source; from then on the mixer
 * moves the voices along and erases those that end. The listener's volume and pause are plain
 * values shared by all sources.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {

    float s_listenerVolume = 1.0f;
    bool s_listenerPaused = false;

}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource()
{
    // Stopping takes this source's pointer out of the mixer's list, which would otherwise outlive
    // the object.
    if (!m_voices.empty())
        stop();
}

void AudioSource::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::canPlay(char const* what) const
{
    if (isActiveAndEnabled())
        return true;
    Log::warning(std::string("AudioSource on \"") + gameObject().name() + "\": cannot " + what + " while disabled or inactive");
    return false;
}

void AudioSource::play()
{
    if (!clip || !canPlay("play"))
        return;
    // Restarting the clip ends its previous run but leaves the one-shots sounding.
    for (std::size_t i = 0; i < m_voices.size();) {
        if (!m_voices[i].oneShot) {
            AudioMixer::main().recordEnd(m_voices[i].playId);
            m_voices.erase(m_voices.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    startVoice(clip, 1.0f, false);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale)
{
    if (!oneShotClip) {
        Log::warning("AudioSource on \"" + gameObject().name() + "\": playOneShot without a clip");
        return;
    }
    if (!canPlay("play a one-shot"))
        return;
    startVoice(std::move(oneShotClip), std::clamp(volumeScale, 0.0f, 1.0f), true);
}

void AudioSource::startVoice(std::shared_ptr<AudioClip> voiceClip, float volumeScale, bool oneShot)
{
    Voice voice;
    voice.volumeScale = volumeScale;
    voice.oneShot = oneShot;
    // The record must be opened before the clip pointer is moved into the voice on the next line.
    // The volume noted is that of the start: 0.5 with a scale of 0.5 is kept as 0.25, whatever is
    // set later.
    voice.playId = AudioMixer::main().recordStart(*this, *voiceClip, mute ? 0.0f : m_volume * volumeScale, oneShot);
    voice.clip = std::move(voiceClip);
    m_voices.push_back(std::move(voice));
    AudioMixer::main().addSource(*this);
}

void AudioSource::stop()
{
    // The ids live in the voices, so the records are closed before the list is cleared.
    for (auto const& voice : m_voices)
        AudioMixer::main().recordEnd(voice.playId);
    m_voices.clear();
    AudioMixer::main().removeSource(*this);
}

void AudioSource::onEnable()
{
    if (playOnAwake && clip)
        play();
}

void AudioSource::onDisable()
{
    // Ends one-shots as well as the main clip. Enabling again resumes nothing; it only starts the
    // clip afresh when playOnAwake is set.
    stop();
}

void AudioSource::describe(Description& out) const
{
    char volume[32];
    std::snprintf(volume, sizeof volume, "%.2f", static_cast<double>(m_volume));
    out.emplace_back("clip", clip ? clip->name() : "none");
    out.emplace_back("playing", isPlaying() ? "true" : "false");
    out.emplace_back("volume", volume);
    out.emplace_back("loop", loop ? "true" : "false");
    out.emplace_back("mute", mute ? "true" : "false");
    if (!outputAudioMixerGroup.empty())
        out.emplace_back("group", outputAudioMixerGroup);
}

float AudioListener::volume() { return s_listenerVolume; }
void AudioListener::setVolume(float volume) { s_listenerVolume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return s_listenerPaused; }
void AudioListener::setPause(bool paused) { s_listenerPaused = paused; }

}
