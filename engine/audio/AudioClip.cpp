/*
 * Holds a sound either as interleaved samples in memory or as a stream that keeps only a callback.
 * Clips in memory are filled by create or fromSamples and changed by setData, which raises a
 * version number. unheardPeaks uses that number to tell whether its cached table still fits the
 * samples. Streams refuse setData, getData and unheardPeaks; their sound comes through read.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

AudioClip::AudioClip(std::string name, int frames, int channels, int frequency, bool stream)
    : m_name(std::move(name))
    , m_frames(frames)
    , m_channels(channels)
    , m_frequency(frequency)
    , m_stream(stream)
{
    assert(frames > 0 && "an audio clip has at least one frame");
    assert(channels > 0 && channels <= 8 && "an audio clip has one to eight channels");
    assert(frequency > 0 && "an audio clip has a positive frequency");
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int lengthSamples, int channels, int frequency, bool stream, ReadCallback read)
{
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), lengthSamples, channels, frequency, stream));
    clip->m_read = std::move(read);
    if (!stream) {
        // Widened before multiplying, so a long clip with several channels does not overflow int.
        // The zeros remain as silence when no callback is given.
        clip->m_data.assign(static_cast<std::size_t>(lengthSamples) * channels, 0.0f);
        if (clip->m_read)
            clip->m_read(clip->m_data.data(), static_cast<int>(clip->m_data.size()));
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> interleaved, int channels, int frequency)
{
    // An incomplete last frame is dropped: 7 samples in 2 channels give 3 frames, and the resize
    // below keeps 6. Empty input becomes one silent frame, since the constructor asserts at least
    // one.
    int frames = channels > 0 ? static_cast<int>(interleaved.size() / static_cast<std::size_t>(channels)) : 0;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), std::max(frames, 1), channels, frequency, false));
    interleaved.resize(static_cast<std::size_t>(clip->m_frames) * channels, 0.0f);
    clip->m_data = std::move(interleaved);
    return clip;
}

bool AudioClip::setData(std::span<float const> data, int offsetSamples)
{
    // Besides refusing streams, the range check keeps the starting position inside the buffer,
    // which the run length and the remainder below depend on.
    if (m_stream || offsetSamples < 0 || offsetSamples >= m_frames)
        return false;
    std::size_t total = m_data.size();
    std::size_t at = static_cast<std::size_t>(offsetSamples) * m_channels;
    // In runs up to the end of the clip, then round from its start (a received voice chunk is copied
    // every 0.36 s per station, so this stays a block copy).
    auto from = data.begin();
    // In a mono clip of 10 frames, 4 samples at offset 8 go to frames 8 and 9, then to 0 and 1.
    // Data longer than the clip goes round again, and the later samples win.
    while (from != data.end()) {
        std::size_t run = std::min<std::size_t>(total - at, static_cast<std::size_t>(data.end() - from));
        std::copy_n(from, run, m_data.begin() + static_cast<std::ptrdiff_t>(at));
        from += static_cast<std::ptrdiff_t>(run);
        at = (at + run) % total;
    }
    // Makes unheardPeaks discard its table at the next request.
    ++m_dataVersion;
    return true;
}

// Entry k of the table is the loudest interpolated level over the first k + 1 steps from the start
// of the clip. The pointer leads into the clip's own cache, whose contents are replaced when a
// later call brings another step or changed data.
std::vector<float> const* AudioClip::unheardPeaks(double step) const
{
    // Written as a negation so that a NaN step is refused as well.
    if (m_stream || m_channels != 1 || m_frames <= 0 || !(step > 0))
        return nullptr;
    UnheardPeaks& u = m_unheard;
    if (u.step != step || u.version != m_dataVersion) {
        u = UnheardPeaks { step, m_dataVersion, 0, {} };
    }
    if (!u.peaks.empty())
        return &u.peaks;
    // The first request for a given step and version only counts; the table is built on the
    // second, so a step used once costs no pass over the samples.
    if (++u.asked < 2)
        return nullptr;
    // The mixer's own steps and sums, frame by frame (AudioMixer::mixSource).
    auto const length = static_cast<long long>(m_frames);
    double position = 0;
    float loudest = 0;
    // With 4 frames and a step of 1.5 the positions are 0, 1.5 and 3, giving three entries.
    while (position < static_cast<double>(length)) {
        long long const i0 = static_cast<long long>(position);
        float const frac = static_cast<float>(position - static_cast<double>(i0));
        long long const i1 = i0 + 1;
        float const a = m_data[static_cast<std::size_t>(i0)];
        // Past the last frame the interpolation runs towards silence and does not wrap to the
        // start.
        float const b = i1 < length ? m_data[static_cast<std::size_t>(i1)] : 0.0f;
        loudest = std::max(loudest, std::fabs(a + (b - a) * frac));
        u.peaks.push_back(loudest);
        position += step;
    }
    return &u.peaks;
}

// Reads round the end of the clip as setData writes, so a span longer than the clip receives
// repeated samples.
bool AudioClip::getData(std::span<float> data, int offsetSamples) const
{
    if (m_stream || offsetSamples < 0 || offsetSamples >= m_frames)
        return false;
    std::size_t total = m_data.size();
    std::size_t at = static_cast<std::size_t>(offsetSamples) * m_channels;
    for (float& sample : data) {
        sample = m_data[at];
        at = (at + 1) % total;
    }
    return true;
}

// Without a callback the caller's buffer is still filled, with silence, so no old samples remain
// in it.
void AudioClip::read(float* data, int count) const
{
    if (m_read)
        m_read(data, count);
    else
        std::fill(data, data + count, 0.0f);
}

}
