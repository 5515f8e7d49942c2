// Ten minutes of the radio bench run headless, as an end-to-end script runs it: the radio on,
// two channels tagged and scanning, with the squelch open (its noise playing, as the radio
// starts) or closed. Sound goes to the null output that headless runs use, which keeps only the
// record the `audio` command reports. The figure is how many times faster than real time it runs.

#include "app/MainMenuScene.h"
#include "learning/LearningScenes.h"
#include "radio/bench/RadioScenes.h"
#include "radio/bench/RadioScriptCommands.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"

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
#include <ctime>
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

// The sea scene run headless with the radio switched on, its squelch's noise playing, for 3,000
// and for 12,000 game seconds: the radio's beeps, the ships' engines and the stations on the air
// keep starting plays, so a cost that grows with the sound record shows as a long run costing
// more than four times the short one. The figure is processor time per game hour.
void BM_HeadlessSeaSceneRadioOn(benchmark::State& state)
{
    double const gameSeconds = static_cast<double>(state.range(0));
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    Engine::Log::setFileEnabled(false);
    Engine::Paths::setDataFolder(dataFolder());
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::AudioMixer::main().reset();
        Engine::Runtime runtime;
        Engine::HeadlessRunner runner(runtime);
        Engine::NullAudioOutput audio(Engine::AudioMixer::main(), Engine::NullAudioOutput::Output::RecordOnly);
        audio.attach(runtime);
        // The sea scene's screens and panels come from the menu's, the lessons' and its own types.
        registerMainMenuScene(runtime);
        registerLearningScenes(runtime);
        Simulation::VHF::registerRadioScenes(runtime);
        Simulation::Scenario::registerScenarioScenes(runtime);
        registerSimulationHomeScene(runtime);
        std::ostringstream out, err;
        Engine::ScriptDriver driver(runner, out);
        Engine::addPointerCommands(driver);
        Simulation::VHF::addRadioCommands(driver);
        std::istringstream lines("scene Simulation\nclick KeyPOWERONOFF\nwait 5\n");
        if (driver.run(lines, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        state.ResumeTiming();
        std::clock_t const start = std::clock();
        runner.advance(gameSeconds);
        cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.PauseTiming();
        audio.detach();
        state.ResumeTiming();
    }
    state.counters["cpu_s_per_game_hour"] = cpu * 3600.0 / (gameSeconds * static_cast<double>(state.iterations()));
}
// Game seconds run.
BENCHMARK(BM_HeadlessSeaSceneRadioOn)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(1);

}
