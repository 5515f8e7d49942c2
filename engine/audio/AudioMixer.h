#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;
class AudioRingBuffer;

// One playback of a clip by a source, as the mixer saw it: what the null output reports and what
// tests and scripts check ("the squelch noise is playing", "the voice played at volume V").
struct AudioPlayRecord {
    std::uint64_t id { 0 };
    std::string clip;
    std::string source; // name of the source's object
    std::string group; // the source's output group at the start
    double startTime { 0 }; // real time since start-up (Time::realtimeSinceStartup)
    double endTime { -1 }; // -1 while it plays
    float volume { 0 }; // source volume times the one-shot scale, 0 when muted, at the start
    float peak { 0 }; // largest absolute sample it added to the output (after all gains)
    bool oneShot { false };
    long long framesMixed { 0 }; // output frames it has been mixed into

    bool playing() const { return endTime < 0; }
};

// Pulls every playing AudioSource into one interleaved float buffer at the output rate
// (48000 Hz stereo unless configured), resampling each clip from its own frequency and channel
// count (the radio's voice is 8 kHz mono) by linear interpolation.
//
// It runs on the main thread: the main loop calls `mix` (or `renderTo` a ring buffer that the
// device's audio thread drains), so sources, clips and stream callbacks are never touched from
// another thread. Gain of a sample: source volume (0 when muted) × one-shot scale × group volume
// × listener volume; the sum is clamped to [-1, 1].
class AudioMixer {
public:
    static constexpr int kDefaultRate = 48000;
    static constexpr int kDefaultChannels = 2;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(AudioMixer const&) = delete;
    AudioMixer& operator=(AudioMixer const&) = delete;

    // The one mixer that sources play into.
    static AudioMixer& main();

    // Sets the output format (rate in Hz, 1 or 2 channels); the device back end calls it once.
    void configure(int outputRate, int outputChannels);
    int outputRate() const { return m_rate; }
    int outputChannels() const { return m_channels; }

    // Writes `frames` frames (frames × channels floats) of the mix to `out` and advances every
    // playing source by that much. Streamed clips are read through their callbacks here.
    void mix(float* out, int frames);
    // Advances every playing source by `frames` as `mix` does and keeps the same record of what
    // played (frames mixed, peaks, ends), without the output nobody listens to. A looping voice
    // that has played its whole clip at its present gain is only moved on: another round cannot
    // raise its peak (but for where between two samples the output frames fall). Everything else
    // is mixed as for `mix`.
    void advance(int frames);
    // Mixes and pushes whole frames until `ring` holds `targetFrames` frames (or is full).
    // Returns the frames written.
    int renderTo(AudioRingBuffer& ring, int targetFrames);

    // Group volume, clamped to [0, 1]; a group never set plays at 1.
    void setGroupVolume(std::string const& group, float volume);
    float groupVolume(std::string const& group) const;

    // Playbacks by start, oldest first: every one still playing, however long ago it started
    // (the squelch's noise of an hour at sea), and the kHistoryLimit that ended last.
    static constexpr std::size_t kHistoryLimit = 4096;
    std::vector<AudioPlayRecord> history() const;
    // The latest playback of a clip by name, or null. It stays where it is when the play ends,
    // until kHistoryLimit later ones have ended (or the history is cleared).
    AudioPlayRecord const* lastPlayOf(std::string_view clipName) const;
    bool isClipPlaying(std::string_view clipName) const;
    // Forgets the playbacks that ended; those under way stay, so that their end and peak are
    // still recorded.
    void clearHistory();

    // Back to the default format and groups, history emptied (tests). Sources keep playing.
    void reset();

    // Called by AudioSource.
    std::uint64_t recordStart(AudioSource const& source, AudioClip const& clip, float volume, bool oneShot);
    void recordEnd(std::uint64_t playId);
    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);

private:
    AudioPlayRecord* record(std::uint64_t playId);
    void run(float* out, int frames, bool listened);
    void mixSource(AudioSource& source, float* out, int frames, bool listened);

    int m_rate { kDefaultRate };
    int m_channels { kDefaultChannels };
    std::vector<AudioSource*> m_sources;
    std::map<std::string, float> m_groupVolumes;
    // A source's voice finds its record by id at every mix, so the plays under way are kept
    // apart from the ended ones, which only the report reads; each record keeps its place in memory.
    std::unordered_map<std::uint64_t, std::unique_ptr<AudioPlayRecord>> m_playing;
    std::deque<std::unique_ptr<AudioPlayRecord>> m_ended; // by start: the last kHistoryLimit to end
    std::deque<std::uint64_t> m_endOrder; // their ids, first ended first
    std::uint64_t m_nextPlayId { 1 };
    std::vector<AudioSource*> m_mixing;
    std::vector<float> m_scratch;
    std::vector<float> m_unheard;
};

}
