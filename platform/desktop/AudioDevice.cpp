#include "platform/desktop/AudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace Desktop {

namespace {

    // While the sound library looks for a device it writes its own diagnostics straight to the
    // terminal (a machine without a sound card gets a screenful); what matters of them comes back
    // through SDL_GetError and goes into our one "audio:" line. Standard error is parked on
    // /dev/null for that time and restored afterwards.
    class QuietStandardError {
    public:
        QuietStandardError()
        {
            std::fflush(stderr);
            int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            if (null < 0)
                return;
            m_saved = ::dup(STDERR_FILENO);
            if (m_saved >= 0)
                ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
        ~QuietStandardError()
        {
            if (m_saved < 0)
                return;
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
        QuietStandardError(QuietStandardError const&) = delete;
        QuietStandardError& operator=(QuietStandardError const&) = delete;

    private:
        int m_saved { -1 };
    };

}

AudioDevice::AudioDevice(Engine::AudioMixer& mixer, Engine::Runtime& runtime)
    : m_mixer(mixer)
{
    std::string why;
    std::optional<QuietStandardError> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        why = SDL_GetError();
    else {
        m_subsystem = true;
        SDL_AudioSpec want {};
        want.freq = Engine::AudioMixer::kDefaultRate;
        want.format = AUDIO_F32SYS;
        want.channels = Engine::AudioMixer::kDefaultChannels;
        want.samples = 1024;
        want.callback = &AudioDevice::callback;
        want.userdata = this;
        SDL_AudioSpec have {};
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        quiet.reset();
        if (m_device == 0)
            why = SDL_GetError();
        else {
            m_mixer.configure(have.freq, have.channels);
            // Keep about three device buffers queued: enough to ride out a slow frame, little
            // enough that a key beep follows the press without a noticeable delay.
            m_leadFrames = std::max<int>(have.samples * 3, have.freq / 20);
            m_ring = std::make_unique<Engine::AudioRingBuffer>(static_cast<std::size_t>(m_leadFrames * 2 * have.channels));
            pump();
            SDL_PauseAudioDevice(m_device, 0);
            Engine::Log::info("audio: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " device at "
                + std::to_string(have.freq) + " Hz, " + std::to_string(have.channels) + " channels");
        }
    }
    quiet.reset();
    if (m_device == 0) {
        Engine::Log::info("audio: no sound device (" + (why.empty() ? std::string("unknown reason") : why) + "); sound goes to the null output");
        m_null = std::make_unique<Engine::NullAudioOutput>(m_mixer);
        m_null->attach(runtime);
    }
}

AudioDevice::~AudioDevice()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    if (m_null)
        m_null->detach();
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::pump()
{
    if (m_device && m_ring)
        m_mixer.renderTo(*m_ring, m_leadFrames);
}

void AudioDevice::callback(void* self, Uint8* stream, int length)
{
    auto* device = static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    auto count = static_cast<std::size_t>(length) / sizeof(float);
    std::size_t got = device->m_ring->read(out, count);
    // An underrun plays silence rather than repeating or clicking on stale samples.
    if (got < count)
        std::memset(out + got, 0, (count - got) * sizeof(float));
}

}
