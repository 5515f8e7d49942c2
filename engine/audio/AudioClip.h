#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class AudioDataLoadState { Unloaded,
    Loading,
    Loaded,
    Failed };

// A piece of sound: interleaved float samples in [-1, 1] at its own frequency and channel count.
//
// Three kinds, all played the same way by an AudioSource:
//  - sample clips, made with a length and filled with setData (the received voice chunks);
//  - streamed clips, whose samples are asked from a read callback while they play (the squelch
//    noise): the callback fills `count` interleaved floats each time the mixer needs more (on
//    the main thread, inside AudioMixer::mix; it must not play or stop sources);
//  - clips decoded from WAV resources (Resources::loadClip), loaded in one go.
// Clips are shared (std::shared_ptr) by the sources that play them and by the resource cache;
// setData on a clip that is playing changes what is heard from then on.
class AudioClip {
public:
    using ReadCallback = std::function<void(float* data, int count)>;

    // A clip of `lengthSamples` frames of `channels` channels at `frequency` Hz. With `stream` set
    // the samples come from `read` while playing; without it, `read` (when given) fills the
    // clip once now. Non-positive sizes are a programmer error.
    static std::shared_ptr<AudioClip> create(std::string name, int lengthSamples, int channels, int frequency,
        bool stream = false, ReadCallback read = {});
    // A clip that takes ownership of interleaved samples already decoded (the WAV loader).
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<float> interleaved, int channels, int frequency);

    std::string const& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // Length in frames (samples per channel).
    int samples() const { return m_frames; }
    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }
    // Length in seconds.
    double length() const { return static_cast<double>(m_frames) / m_frequency; }
    bool isStreamed() const { return m_stream; }

    bool loaded() const { return m_loadState == AudioDataLoadState::Loaded; }

    // Copies interleaved samples into the clip from frame `offsetSamples`; samples past the end
    // wrap round to the start. False (and nothing written) for a streamed clip or a bad offset.
    bool setData(std::span<float const> data, int offsetSamples = 0);
    // Copies interleaved samples out from frame `offsetSamples`, wrapping round at the end.
    // False for a streamed clip or a bad offset.
    bool getData(std::span<float> data, int offsetSamples = 0) const;

    // For the mixer: the sample buffer of a non-streamed clip, and the stream's callback.
    std::vector<float> const& data() const { return m_data; }
    void read(float* data, int count) const;
    // A number that changes whenever the samples do (setData).
    std::uint64_t dataVersion() const { return m_dataVersion; }
    // For a one-shot nobody hears (the call alarm ringing headless): played from the start of a
    // mono sample clip at `step` clip frames an output frame, the loudest sample as the mixer
    // interpolates it, up to each output frame; there are as many as the play lasts. Kept for
    // one step and one version of the samples, and made only when asked a second time for
    // them, so that a clip played once (a received voice chunk) never makes one. Null otherwise.
    std::vector<float> const* unheardPeaks(double step) const;

private:
    AudioClip(std::string name, int frames, int channels, int frequency, bool stream);

    std::string m_name;
    int m_frames;
    int m_channels;
    int m_frequency;
    bool m_stream;
    AudioDataLoadState m_loadState { AudioDataLoadState::Loaded };
    std::vector<float> m_data;
    ReadCallback m_read;
    std::uint64_t m_dataVersion { 0 };
    struct UnheardPeaks {
        double step { 0 };
        std::uint64_t version { 0 };
        int asked { 0 };
        std::vector<float> peaks;
    };
    mutable UnheardPeaks m_unheard;
};

}
