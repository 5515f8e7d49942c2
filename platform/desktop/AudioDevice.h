#pragma once

#include "engine/audio/AudioRingBuffer.h"
#include "engine/audio/NullAudioOutput.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace Engine {
class AudioMixer;
class Runtime;
}

namespace Desktop {

// The sound card: SDL's audio thread drains a lock-free ring that the main thread keeps filled
// from the engine's mixer once per frame, a few tens of milliseconds ahead. Without a device
// (a build machine, a session with no sound server) the trainer goes on with the engine's null
// output, which advances and records the sources just the same.
class AudioDevice {
public:
    AudioDevice(Engine::AudioMixer& mixer, Engine::Runtime& runtime);
    ~AudioDevice();
    AudioDevice(AudioDevice const&) = delete;
    AudioDevice& operator=(AudioDevice const&) = delete;

    // True when a real device plays; false on the null output.
    bool isOpen() const { return m_device != 0; }
    // Main thread, once a frame: mixes enough to keep the device fed.
    void pump();

private:
    static void callback(void* self, Uint8* stream, int length);

    Engine::AudioMixer& m_mixer;
    SDL_AudioDeviceID m_device { 0 };
    bool m_subsystem { false };
    int m_leadFrames { 0 };
    std::unique_ptr<Engine::AudioRingBuffer> m_ring;
    std::unique_ptr<Engine::NullAudioOutput> m_null;
};

}
