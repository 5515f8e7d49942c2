#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class AudioMixer;
class Runtime;

// The output of headless runs and tests: it pulls the mixer for the time that passes, as a sound
// device would, and keeps the levels instead of playing them. What played (clips, start times,
// volumes, peaks) is in the mixer's history.
class NullAudioOutput {
public:
    // What a render leaves: the mix itself (for tests that look at it), or only the mixer's record
    // of what played, for runs where nobody listens (headless and scripted runs): the `audio`
    // report reads the same, at a fraction of the work.
    enum class Output { Samples,
        RecordOnly };

    explicit NullAudioOutput(AudioMixer& mixer, Output output = Output::Samples);
    ~NullAudioOutput();
    NullAudioOutput(NullAudioOutput const&) = delete;
    NullAudioOutput& operator=(NullAudioOutput const&) = delete;

    // Mixes the frames that `seconds` of playback take at the output rate; fractions of a frame
    // carry over to the next call.
    void render(double seconds);
    // Renders every frame's real time at the end of each frame of `runtime`, until detach or
    // destruction (which must come before the runtime's).
    void attach(Runtime& runtime);
    void detach();

    long long framesRendered() const { return m_frames; }
    // Largest absolute output sample so far (0 when recording only).
    float outputPeak() const { return m_peak; }

private:
    AudioMixer& m_mixer;
    Output m_output;
    Runtime* m_runtime { nullptr };
    int m_hook { 0 };
    double m_owedFrames { 0 };
    long long m_frames { 0 };
    float m_peak { 0 };
    std::vector<float> m_block;
};

}
