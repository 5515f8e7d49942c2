/*
 * Turns elapsed seconds into whole output frames and asks the mixer for that many, either mixing
 * them into a reused block to track the peak or only advancing the mixer. Once attached, an
 * end-of-frame hook drives this with the unscaled frame time until detaching removes the hook.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

NullAudioOutput::NullAudioOutput(AudioMixer& mixer, Output output)
    : m_mixer(mixer)
    , m_output(output)
{
}

NullAudioOutput::~NullAudioOutput()
{
    detach();
}

void NullAudioOutput::render(double seconds)
{
    if (seconds <= 0)
        return;
    // At an output rate of 48000, 0.00001 s more than 0.01 s owes 480.48 frames: 480 are rendered
    // now and 0.48 waits for the next call.
    m_owedFrames += seconds * m_mixer.outputRate();
    auto frames = static_cast<long long>(std::floor(m_owedFrames));
    m_owedFrames -= static_cast<double>(frames);
    if (m_output == Output::RecordOnly) {
        m_block.clear();
        m_mixer.advance(static_cast<int>(frames));
        m_frames += frames;
        return;
    }
    m_block.assign(static_cast<std::size_t>(frames) * m_mixer.outputChannels(), 0.0f);
    if (frames == 0)
        return;
    m_mixer.mix(m_block.data(), static_cast<int>(frames));
    for (float s : m_block)
        m_peak = std::max(m_peak, std::fabs(s));
    m_frames += frames;
}

void NullAudioOutput::attach(Runtime& runtime)
{
    detach();
    m_runtime = &runtime;
    m_hook = runtime.addEndOfFrameHook([this] { render(Time::unscaledDeltaTime()); });
}

void NullAudioOutput::detach()
{
    if (m_runtime && Runtime::exists())
        m_runtime->removeHook(m_hook);
    m_runtime = nullptr;
    m_hook = 0;
}

}
