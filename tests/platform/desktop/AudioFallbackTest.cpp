/*
 * Opens a hidden desktop window with audio on a machine without a sound device, then plays a clip
 * and looks in the mixer for proof that it was mixed. It is skipped where no display is configured
 * or a real device opens.
 */
#include "platform/desktop/DesktopApp.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Build machines have no sound card: the window still opens, says so once in the log, and the
// sources keep playing into the null output (the radio's noise must still "play" for scenarios).
TEST(AudioDevice, WithoutASoundCardTheNullOutputPlays)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why))
        GTEST_SKIP() << why;
    std::vector<std::string> logged;
    // The observer is in place before the window is built, because the missing device is reported
    // during construction. It is taken off again right after, so only messages from that step are
    // kept.
    int observer = Engine::Log::addObserver([](void* into, Engine::LogLevel, std::string_view message) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(message);
    },
        &logged);
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    Desktop::WindowSettings settings;
    settings.hidden = true;
    settings.audio = true;
    auto app = std::make_unique<Desktop::DesktopApp>(runtime, settings);
    Engine::Log::removeObserver(observer);
    if (app->audioOpen())
        GTEST_SKIP() << "this machine has a sound device";
    bool explained = false;
    for (auto const& line : logged)
        explained = explained || line.find("no sound device") != std::string::npos;
    EXPECT_TRUE(explained);

    auto& radio = runtime.createObject("Radio");
    auto& source = radio.addComponent<Engine::AudioSource>();
    source.clip = Engine::AudioClip::create("beep", 8000, 1, 8000);
    runner.step();
    source.play();
    runner.runFrames(10);
    auto const* played = Engine::AudioMixer::main().lastPlayOf("beep");
    ASSERT_NE(played, nullptr);
    // A play on record is not enough: mixed frames show that the output really took sound from the
    // source.
    EXPECT_GT(played->framesMixed, 0);
    app.reset();
}

}
