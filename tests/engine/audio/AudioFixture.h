#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A runtime on a manual clock with the main mixer back at 48 kHz stereo and an empty history.
class AudioFixture : public ::testing::Test {
protected:
    AudioFixture()
        : runner(runtime)
    {
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
        mixer().reset();
        Engine::AudioListener::setVolume(1.0f);
        Engine::AudioListener::setPause(false);
    }
    ~AudioFixture() override { Engine::Log::setConsoleLevel(Engine::LogLevel::Info); }

    static Engine::AudioMixer& mixer() { return Engine::AudioMixer::main(); }

    Engine::AudioSource& makeSource(std::string const& name)
    {
        return runtime.createObject(name).addComponent<Engine::AudioSource>();
    }

    // A sample clip of constant value.
    static std::shared_ptr<Engine::AudioClip> constantClip(std::string name, int frames, int channels, int frequency, float value)
    {
        auto clip = Engine::AudioClip::create(std::move(name), frames, channels, frequency);
        std::vector<float> data(static_cast<std::size_t>(frames) * channels, value);
        clip->setData(data);
        return clip;
    }

    // Mixes `frames` frames from the main mixer.
    static std::vector<float> mix(int frames)
    {
        std::vector<float> out(static_cast<std::size_t>(frames) * mixer().outputChannels());
        mixer().mix(out.data(), frames);
        return out;
    }

    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
};
