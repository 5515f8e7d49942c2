/*
 * Turns the voices of registered sources into one block of float samples and keeps a record of
 * each play. A source opens a record and registers itself when a voice starts. Both mix and
 * advance go through run, which hands each source to mixSource, then drops the sources left
 * without voices. mixSource resamples voice by voice, adding into the shared block, and closes the
 * record of a voice that reaches its end. Play ids only rise, so they tie voices to records and
 * also give the order of starts.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRingBuffer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

namespace {

    // Frames asked of a stream callback at a time: small enough that a looping noise clip is
    // generated as it is heard, not far ahead.
    constexpr int kStreamChunkFrames = 1024;

}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::main()
{
    // Never destroyed: sources of a runtime torn down at exit still unregister from it.
    static AudioMixer* mixer = new AudioMixer;
    return *mixer;
}

void AudioMixer::configure(int outputRate, int outputChannels)
{
    assert(outputRate > 0 && "the output rate is positive");
    assert((outputChannels == 1 || outputChannels == 2) && "the output is mono or stereo");
    m_rate = outputRate;
    m_channels = outputChannels;
}

void AudioMixer::reset()
{
    m_rate = kDefaultRate;
    m_channels = kDefaultChannels;
    m_groupVolumes.clear();
    // Voices still sounding keep ids that now lead to no record, so record returns null for them
    // and recordEnd does nothing. m_nextPlayId is not set back, or a new play could take the id of
    // such a voice.
    m_playing.clear();
    m_ended.clear();
    m_endOrder.clear();
}

void AudioMixer::setGroupVolume(std::string const& group, float volume)
{
    m_groupVolumes[group] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::groupVolume(std::string const& group) const
{
    auto it = m_groupVolumes.find(group);
    return it == m_groupVolumes.end() ? 1.0f : it->second;
}

std::vector<AudioPlayRecord> AudioMixer::history() const
{
    std::vector<AudioPlayRecord> plays;
    plays.reserve(m_ended.size() + m_playing.size());
    for (auto const& r : m_ended)
        plays.push_back(*r);
    // The ended plays are already in id order while those from the hash map come in no order, so
    // only the tail is sorted before the two runs are merged. Ended 1, 4 and playing 3, 2 become
    // 1, 4, 2, 3 and then 1, 2, 3, 4.
    std::size_t const ended = plays.size();
    for (auto const& [id, r] : m_playing)
        plays.push_back(*r);
    auto byStart = [](AudioPlayRecord const& a, AudioPlayRecord const& b) { return a.id < b.id; };
    std::sort(plays.begin() + static_cast<std::ptrdiff_t>(ended), plays.end(), byStart);
    std::inplace_merge(plays.begin(), plays.begin() + static_cast<std::ptrdiff_t>(ended), plays.end(), byStart);
    return plays;
}

AudioPlayRecord const* AudioMixer::lastPlayOf(std::string_view clipName) const
{
    AudioPlayRecord const* latest = nullptr;
    for (auto const& [id, r] : m_playing)
        if (r->clip == clipName && (!latest || id > latest->id))
            latest = r.get();
    // Ended plays are walked from the highest id down, so the search can stop as soon as the ids
    // fall below the best one found among those still playing.
    for (auto it = m_ended.rbegin(); it != m_ended.rend(); ++it) {
        if (latest && (*it)->id < latest->id)
            break;
        if ((*it)->clip == clipName)
            return it->get();
    }
    return latest;
}

bool AudioMixer::isClipPlaying(std::string_view clipName) const
{
    return std::any_of(m_playing.begin(), m_playing.end(), [&](auto const& play) { return play.second->clip == clipName; });
}

void AudioMixer::clearHistory()
{
    m_ended.clear();
    m_endOrder.clear();
}

std::uint64_t AudioMixer::recordStart(AudioSource const& source, AudioClip const& clip, float volume, bool oneShot)
{
    auto r = std::make_unique<AudioPlayRecord>();
    r->id = m_nextPlayId++;
    r->clip = clip.name();
    r->source = source.gameObject().name();
    r->group = source.outputAudioMixerGroup;
    r->startTime = Time::realtimeSinceStartup();
    r->volume = volume;
    r->oneShot = oneShot;
    std::uint64_t const id = r->id;
    m_playing.emplace(id, std::move(r));
    return id;
}

AudioPlayRecord* AudioMixer::record(std::uint64_t playId)
{
    auto it = m_playing.find(playId);
    return it == m_playing.end() ? nullptr : it->second.get();
}

void AudioMixer::recordEnd(std::uint64_t playId)
{
    // A play that has already ended, or whose record was cleared, is not found here, so ending it
    // twice does no harm to the history.
    auto it = m_playing.find(playId);
    if (it == m_playing.end())
        return;
    it->second->endTime = Time::realtimeSinceStartup();
    // Plays mostly end in the order they started; one that outlasted later ones goes back among them.
    auto at = m_ended.end();
    // Keeps m_ended sorted by id, which history, lastPlayOf and the binary search below rely on.
    // With 2 and 5 already ended, play 3 steps back past 5 and lands between them.
    while (at != m_ended.begin() && (*std::prev(at))->id > playId)
        --at;
    m_ended.insert(at, std::move(it->second));
    m_endOrder.push_back(playId);
    m_playing.erase(it);
    // The record keeps the plays that ended last, however long ago they started.
    while (m_ended.size() > kHistoryLimit) {
        // The play to forget is the one that ended first, not the one with the lowest id, so it is
        // taken from m_endOrder and then looked up by id in m_ended.
        std::uint64_t const first = m_endOrder.front();
        m_endOrder.pop_front();
        auto gone = std::lower_bound(m_ended.begin(), m_ended.end(), first, [](auto const& r, std::uint64_t id) { return r->id < id; });
        if (gone != m_ended.end() && (*gone)->id == first)
            m_ended.erase(gone);
    }
}

void AudioMixer::addSource(AudioSource& source)
{
    // A source with several voices is listed once; a second entry would mix all its voices twice
    // in every block.
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end())
        m_sources.push_back(&source);
}

void AudioMixer::removeSource(AudioSource& source)
{
    std::erase(m_sources, &source);
}

void AudioMixer::mix(float* out, int frames) { run(out, frames, true); }

void AudioMixer::advance(int frames)
{
    if (frames <= 0)
        return;
    // The voices still being mixed need somewhere to add up; what they add goes nowhere.
    m_unheard.resize(static_cast<std::size_t>(frames) * m_channels);
    run(m_unheard.data(), frames, false);
}

void AudioMixer::run(float* out, int frames, bool listened)
{
    if (frames <= 0)
        return;
    // Voices add to what is in the buffer, so it must start at zero. Doing this before the pause
    // check makes a paused block silent, while positions and records stay as they were.
    std::fill(out, out + static_cast<std::size_t>(frames) * m_channels, 0.0f);
    if (AudioListener::pause())
        return;
    // A stream callback may stop a source; work on a copy of the list.
    m_mixing.assign(m_sources.begin(), m_sources.end());
    // The second look-up skips a source that was removed earlier in this pass; its pointer is only
    // compared, not followed.
    for (AudioSource* source : m_mixing)
        if (std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end())
            mixSource(*source, out, frames, listened);
    // A source whose last voice has ended leaves the list here and comes back through addSource
    // when it starts another.
    std::erase_if(m_sources, [](AudioSource* s) { return s->m_voices.empty(); });
    if (!listened)
        return;
    // Clamping waits until all voices are summed, so opposite signs can still cancel: 0.8 + 0.7 -
    // 0.6 gives 0.9, where clamping after each voice would give 0.4.
    for (std::size_t i = 0, n = static_cast<std::size_t>(frames) * m_channels; i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Takes each voice down one of three paths: a looping voice past its first steady round is only
// moved on, an unheard one-shot is followed through its clip's table of peaks, and the rest are
// resampled frame by frame. The index advances only when a voice stays, since erasing one moves
// the next into its place.
void AudioMixer::mixSource(AudioSource& source, float* out, int frames, bool listened)
{
    float const sourceGain = source.mute ? 0.0f : source.m_volume;
    float const groupGain = groupVolume(source.outputAudioMixerGroup);
    float const master = AudioListener::volume();
    // A negative pitch counts as 0, which holds the voice at its present position without ending
    // it.
    double const pitch = std::max(0.0f, source.pitch);

    for (std::size_t vi = 0; vi < source.m_voices.size();) {
        AudioSource::Voice& voice = source.m_voices[vi];
        // This copy keeps the clip alive to the end of the turn, even after the voice holding it
        // is erased.
        std::shared_ptr<AudioClip> clip = voice.clip;
        bool const looping = !voice.oneShot && source.loop;
        bool const streamed = clip->isStreamed();
        int const clipChannels = clip->channels();
        long long const length = clip->samples();
        float const gain = sourceGain * voice.volumeScale * groupGain * master;
        // Clip frames to move for one output frame: an 8000 Hz clip at pitch 1 into 48000 Hz gives
        // 1/6, so six output frames cover one clip frame.
        double const step = clip->frequency() * pitch / m_rate;

        // steadyFrames counts clip frames played at the present gain. A change of gain starts it
        // again, because a louder round could raise the recorded peak and has to be mixed.
        if (gain != voice.steadyGain) {
            voice.steadyGain = gain;
            voice.steadyFrames = 0;
        }
        if (!listened && looping && length > 0 && voice.steadyFrames >= static_cast<double>(length)) {
            // The squelch's noise, unheard: moved on as far as it would have played.
            voice.position += step * frames;
            if (!streamed)
                voice.position = std::fmod(voice.position, static_cast<double>(length));
            else {
                // What was read ahead is behind it now; the stream goes on from here when mixed.
                voice.stream.clear();
                voice.streamStart = static_cast<long long>(voice.position);
            }
            if (AudioPlayRecord* r = record(voice.playId))
                r->framesMixed += frames;
            ++vi;
            continue;
        }

        // A one-shot that nobody hears (the call alarm ringing headless) is not mixed while it
        // plays a mono sample clip from its start at one gain: that play is the same every time,
        // and the clip keeps how long it lasts and its loudest frame so far.
        bool const unheardShot = !listened && !looping && !streamed && clipChannels == 1;
        // The value -2 means the choice is still open. It is settled once: 0 or more counts the
        // output frames played through the table of peaks, and -1 means the voice is mixed frame
        // by frame.
        if (voice.shotFrames == -2) {
            std::vector<float> const* peaks = unheardShot && voice.position == 0 ? clip->unheardPeaks(step) : nullptr;
            voice.shotFrames = peaks ? 0 : -1;
            voice.shotStep = step;
            voice.shotGain = gain;
            voice.shotVersion = clip->dataVersion();
        }
        if (voice.shotFrames >= 0) {
            std::vector<float> const* peaks = nullptr;
            // The table holds for one step and one version of the samples, and a change of gain
            // would break the single scaling below, so a difference in any of them sends the voice
            // back to mixing.
            if (unheardShot && step == voice.shotStep && gain == voice.shotGain && clip->dataVersion() == voice.shotVersion)
                peaks = clip->unheardPeaks(step);
            if (peaks) {
                auto const lasts = static_cast<long long>(peaks->size());
                long long const n = std::min<long long>(frames, lasts - voice.shotFrames);
                // Each entry is the loudest sample up to that frame, so the last one reached is
                // enough: with 480 frames played and 480 more asked, entry 959 is read. The table
                // is made without gain, hence the factor.
                float const loudest = n > 0 ? (*peaks)[static_cast<std::size_t>(voice.shotFrames + n - 1)] * std::fabs(gain) : 0.0f;
                voice.shotFrames += n;
                voice.steadyFrames += step * static_cast<double>(n);
                if (AudioPlayRecord* r = record(voice.playId)) {
                    r->peak = std::max(r->peak, loudest);
                    r->framesMixed += n;
                }
                // A play that finishes exactly at the end of a block has n equal to frames and
                // stays until the next pass, where n is 0. The frame loops below notice an end in
                // the same way.
                if (n < frames) {
                    recordEnd(voice.playId);
                    source.m_voices.erase(source.m_voices.begin() + static_cast<std::ptrdiff_t>(vi));
                } else {
                    ++vi;
                }
                continue;
            }
            // Heard now, or changed: on from where it has come to, frame by frame.
            double position = 0;
            // Adding the step again and again, instead of multiplying, reproduces the rounding the
            // frame loops would have gathered. The old step is used because the frames already
            // played moved by it.
            for (long long k = 0; k < voice.shotFrames; ++k)
                position += voice.shotStep;
            voice.position = position;
            voice.shotFrames = -1;
        }

        // Finds a stream frame by its absolute number, reading more until it is buffered.
        // streamStart is the number of the first frame held, and the result is null once a stream
        // that does not loop has no more to give. The pointer holds only until the next read.
        auto streamFrame = [&](long long frame) -> float const* {
            long long buffered = static_cast<long long>(voice.stream.size()) / clipChannels;
            while (frame >= voice.streamStart + buffered) {
                // Drop what lies behind the read position before asking for more.
                long long keepFrom = std::clamp(static_cast<long long>(voice.position), voice.streamStart, voice.streamStart + buffered);
                // With frames 0 to 1023 held, the position at 1023.5 and frame 1024 wanted, 1023
                // frames are dropped, streamStart becomes 1023 and the new chunk follows the one
                // frame kept.
                voice.stream.erase(voice.stream.begin(), voice.stream.begin() + static_cast<std::ptrdiff_t>((keepFrom - voice.streamStart) * clipChannels));
                voice.streamStart = keepFrom;
                long long end = voice.streamStart + static_cast<long long>(voice.stream.size()) / clipChannels;
                long long chunk = std::min<long long>(kStreamChunkFrames, length);
                // A stream that does not loop is never asked for more than its length: 3000 frames
                // are read as 1024, 1024 and 952.
                if (!looping)
                    chunk = std::min(chunk, length - end);
                if (chunk <= 0)
                    return nullptr;
                std::size_t at = voice.stream.size();
                // The new space is zeroed, so whatever the callback leaves unwritten is silence.
                voice.stream.resize(at + static_cast<std::size_t>(chunk * clipChannels), 0.0f);
                clip->read(voice.stream.data() + at, static_cast<int>(chunk * clipChannels));
                buffered = static_cast<long long>(voice.stream.size()) / clipChannels;
            }
            return voice.stream.data() + (frame - voice.streamStart) * clipChannels;
        };
        auto clipFrame = [&](long long frame) -> float const* {
            if (frame >= length) {
                if (!looping)
                    return nullptr;
                // Only sample clips wrap. A looping stream keeps counting upwards, as streamStart
                // does, and its callback simply goes on supplying samples.
                if (!streamed)
                    frame %= length;
            }
            if (streamed)
                return streamFrame(frame);
            return clip->data().data() + frame * clipChannels;
        };
        // Fits the clip's channels to the output: mono goes to every output channel, a mono output
        // gets the average (0.4 and 0.2 give 0.3), and otherwise channels are matched by index.
        auto channelValue = [&](float const* f, int outChannel) -> float {
            if (!f)
                return 0.0f;
            if (clipChannels == 1)
                return f[0];
            if (m_channels == 1) {
                float sum = 0;
                for (int c = 0; c < clipChannels; ++c)
                    sum += f[c];
                return sum / static_cast<float>(clipChannels);
            }
            return f[std::min(outChannel, clipChannels - 1)];
        };

        bool ended = false;
        float peak = 0;
        int mixed = 0;
        // Mono sample clips (the radio's voice, one per station speaking) take a plain loop: the same
        // sums as below without the per-frame look-ups, so twenty voices stay cheap.
        bool const plainMono = !streamed && clipChannels == 1;
        if (plainMono) {
            float const* data = clip->data().data();
            double const lengthFrames = static_cast<double>(length);
            int i = 0;
            // To a stereo output, while both neighbours lie inside the clip nothing wraps or ends.
            if (m_channels == 2) {
                // Stopping short of the last frame keeps data[i0 + 1] inside the clip. In a clip
                // of 100 frames, position 98.9 reads 98 and 99, and position 99 is left to the
                // loop below.
                for (double const lastPair = lengthFrames - 1.0; i < frames && voice.position < lastPair; ++i) {
                    long long const i0 = static_cast<long long>(voice.position);
                    float const frac = static_cast<float>(voice.position - static_cast<double>(i0));
                    float const a = data[i0];
                    float const s = (a + (data[i0 + 1] - a) * frac) * gain;
                    out[2 * i] += s;
                    out[2 * i + 1] += s;
                    peak = std::max(peak, std::fabs(s));
                    voice.position += step;
                }
                mixed = i;
            }
            for (; i < frames; ++i) {
                if (voice.position >= lengthFrames) {
                    if (!looping) {
                        ended = true;
                        break;
                    }
                    // The remainder keeps the fraction, so the loop joins without a jump in
                    // timing: position 100.4 in a clip of 100 frames becomes 0.4.
                    voice.position = std::fmod(voice.position, lengthFrames);
                }
                long long const i0 = static_cast<long long>(voice.position);
                float const frac = static_cast<float>(voice.position - static_cast<double>(i0));
                long long const i1 = i0 + 1;
                float const a = data[i0];
                // After the last sample a looping clip blends into its first one, and any other
                // clip slides towards silence.
                float const b = i1 < length ? data[i1] : (looping ? data[i1 % length] : 0.0f);
                float const s = (a + (b - a) * frac) * gain;
                float* frame = out + static_cast<std::size_t>(i) * m_channels;
                for (int c = 0; c < m_channels; ++c)
                    frame[c] += s;
                peak = std::max(peak, std::fabs(s));
                voice.position += step;
                ++mixed;
            }
        }
        for (int i = 0; !plainMono && i < frames; ++i) {
            if (voice.position >= static_cast<double>(length)) {
                if (!looping) {
                    ended = true;
                    break;
                }
                // A stream's position is left to grow, since streamFrame compares it with
                // streamStart on the same unwrapped scale.
                if (!streamed)
                    voice.position = std::fmod(voice.position, static_cast<double>(length));
            }
            long long const i0 = static_cast<long long>(voice.position);
            float const frac = static_cast<float>(voice.position - static_cast<double>(i0));
            // Fetch the later frame first: reading a stream may drop frames behind the position,
            // never the current one, but the pointer to the first could move.
            float const* f1 = clipFrame(i0 + 1);
            float next[8];
            int const kept = std::min(clipChannels, 8);
            if (f1)
                std::copy(f1, f1 + kept, next);
            float const* f0 = clipFrame(i0);
            for (int c = 0; c < m_channels; ++c) {
                float a = channelValue(f0, c);
                float b = f1 ? channelValue(next, c) : 0.0f;
                float s = (a + (b - a) * frac) * gain;
                out[static_cast<std::size_t>(i) * m_channels + c] += s;
                peak = std::max(peak, std::fabs(s));
            }
            voice.position += step;
            ++mixed;
        }
        voice.steadyFrames += step * mixed;
        if (AudioPlayRecord* r = record(voice.playId)) {
            r->peak = std::max(r->peak, peak);
            r->framesMixed += mixed;
        }
        if (ended) {
            recordEnd(voice.playId);
            source.m_voices.erase(source.m_voices.begin() + static_cast<std::ptrdiff_t>(vi));
        } else {
            ++vi;
        }
    }
}

int AudioMixer::renderTo(AudioRingBuffer& ring, int targetFrames)
{
    auto const channels = static_cast<std::size_t>(m_channels);
    long long buffered = static_cast<long long>(ring.readAvailable() / channels);
    long long room = static_cast<long long>(ring.writeAvailable() / channels);
    // Tops the ring up rather than adding a fixed amount: a target of 2400 frames with 1000
    // waiting and room for 3000 mixes 1400. When nothing is wanted, no voice advances.
    long long want = std::min(static_cast<long long>(targetFrames) - buffered, room);
    if (want <= 0)
        return 0;
    m_scratch.resize(static_cast<std::size_t>(want) * channels);
    mix(m_scratch.data(), static_cast<int>(want));
    // The count was limited to the room seen above, and the reading thread can only make more, so
    // the whole block fits.
    ring.write(m_scratch.data(), m_scratch.size());
    return static_cast<int>(want);
}

}
