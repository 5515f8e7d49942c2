// Ten minutes of the radio bench run headless, as an end-to-end script runs it: the radio on,
// two channels tagged and scanning, with the squelch open (its noise playing, as the radio
// starts) or closed. Sound goes to the null output that headless runs use, which keeps only the
// record the `audio` command reports. The figure is how many times faster than real time it runs.

#include "app/MainMenuScene.h"
#include "radio/bench/RadioScenes.h"
#include "radio/bench/RadioScriptCommands.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/input/PointerCommands.h"
#include "engine/script/ScriptDriver.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

constexpr double kRunSeconds = 600.0;

// One folder for the whole run, removed at its end.
std::filesystem::path dataFolder()
{
    static TestSupport::TempFolder folder("vhf-headless-bench");
    return folder.path();
}

void BM_HeadlessScanningRadio(benchmark::State& state)
{
    bool const noise = state.range(0) != 0;
    Engine::Log::setConsoleLevel(Engine::LogLevel::Warning);
    Engine::Log::setFileEnabled(false);
    Engine::Paths::setDataFolder(dataFolder());
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Runtime runtime;
        Engine::HeadlessRunner runner(runtime);
        Engine::NullAudioOutput audio(Engine::AudioMixer::main(), Engine::NullAudioOutput::Output::RecordOnly);
        audio.attach(runtime);
        registerMainMenuScene(runtime);
        Simulation::VHF::registerRadioScenes(runtime);
        std::ostringstream out, err;
        Engine::ScriptDriver driver(runner, out);
        Engine::addPointerCommands(driver);
        Simulation::VHF::addRadioCommands(driver);
        std::string script = "scene RadioBench\nclick KeyPOWERONOFF\n";
        if (!noise)
            script += "drag KnobSquelch -29.280 62.791\n";
        script += "wait 4.5\nclick KeyDOWN\nclick KeyTAG\nclick KeyDOWN\nclick KeyTAG\nclick KeyCH16\nclick KeySCAN\nwait 1\n";
        std::istringstream lines(script);
        if (driver.run(lines, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        runner.advance(kRunSeconds);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        audio.detach();
        state.ResumeTiming();
    }
    state.counters["x_realtime"] = seconds > 0 ? kRunSeconds * static_cast<double>(state.iterations()) / seconds : 0.0;
}
// Whether the squelch is open, its noise playing.
BENCHMARK(BM_HeadlessScanningRadio)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}
