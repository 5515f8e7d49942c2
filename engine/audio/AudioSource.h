#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer;

// Plays clips into the mixer: the radio's noise and voice, the DSC alarms, the tap sounds.
//
// Settings are plain public fields (scene files set them by name), except the volume, which is
// kept in [0, 1]. A source plays only while it is active and enabled; disabling it or its object
// stops it. Sound is not placed in space: every source is heard at its own volume.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // The clip `play()` plays.
    std::shared_ptr<AudioClip> clip;
    // `play()` starts the clip again at its end until stopped (one-shots never loop).
    bool loop { false };
    // A muted source keeps playing in silence.
    bool mute { false };
    // Playback speed and pitch together: 1 is normal, 2 an octave up; below 0 counts as 0.
    float pitch { 1.0f };
    // The mixer group the source plays through ("" for none); see AudioMixer::setGroupVolume.
    std::string outputAudioMixerGroup;
    // Starts the clip each time the source is enabled (an engine that runs while its ship exists).
    bool playOnAwake { false };

    float volume() const { return m_volume; }
    // Stored clamped to [0, 1]: a knob turned past full plays at full.
    void setVolume(float volume);

    // Starts `clip` from its beginning (again, when already playing); one-shots go on.
    // Does nothing without a clip, and warns when the source is disabled or inactive.
    void play();
    // Plays `clip` once beside whatever plays, at volume() times `volumeScale` (clamped to [0, 1]).
    void playOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void stop();
    // True while the clip or a one-shot is playing.
    bool isPlaying() const { return !m_voices.empty(); }

    std::string typeName() const override { return "AudioSource"; }
    void describe(Description& out) const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioMixer;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position { 0 }; // in clip frames, fractional between two samples
        float volumeScale { 1.0f };
        bool oneShot { false };
        std::uint64_t playId { 0 };
        // A streamed clip's window of frames read so far, from frame `streamStart`.
        std::vector<float> stream;
        long long streamStart { 0 };
        // The gain it last played at, and how many clip frames it has played at that gain.
        float steadyGain { -1.0f };
        double steadyFrames { 0 };
        // A one-shot nobody hears, taken from its clip's table of peaks rather than mixed: how
        // many output frames it has played from its start (its position is worked out only if
        // it leaves the table), at which step, gain and version of the samples. -2 before its
        // first mix, -1 when it is mixed.
        long long shotFrames { -2 };
        double shotStep { 0 };
        float shotGain { 0 };
        std::uint64_t shotVersion { 0 };
    };
    bool canPlay(char const* what) const;
    void startVoice(std::shared_ptr<AudioClip> voiceClip, float volumeScale, bool oneShot);

    float m_volume { 1.0f };
    std::vector<Voice> m_voices;
};

// The ear of the scene. The engine has one output, so the listener carries the master volume
// and pause that apply to everything the mixer plays.
class AudioListener final : public Component {
public:
    std::string typeName() const override { return "AudioListener"; }

    // Master volume, clamped to [0, 1].
    static float volume();
    static void setVolume(float volume);
    // While paused the mixer outputs silence and no source advances.
    static bool pause();
    static void setPause(bool paused);
};

}
