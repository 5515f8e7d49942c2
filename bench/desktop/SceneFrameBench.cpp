// Frames per second of the trainer's own scenes in a 1280 x 800 window, each as a trainee sees it
// after a short script (the radio switched on, scanning, its DSC menu open; the menu after its
// splash): the runtime's frame, the 3D and UI passes and the buffer swap, without vsync.
//
// Mesa's software renderer is measured with one rasteriser thread (LP_NUM_THREADS=1 unless the
// environment says otherwise), the slowest machine the trainer is meant to run on at 60 a second.
// Needs a display (Xvfb will do).

#include "bench/desktop/BenchWindow.h"

#include "app/GameManager.h"

#include "engine/core/SceneManager.h"
#include "engine/input/PointerCommands.h"
#include "engine/script/ScriptDriver.h"
#include "radio/bench/RadioScriptCommands.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>

namespace {

// Before the first window: Mesa reads its thread count when the driver loads.
bool const kOneRasteriserThread = ::setenv("LP_NUM_THREADS", "1", 0) == 0;

// The window and its runner for the whole run: each case loads its scene into it.
BenchDesktop::BenchWindow& benchWindow()
{
    static BenchDesktop::BenchWindow window({ "vhf-scene-bench", Engine::LogLevel::Warning, true });
    return window;
}

void BM_SceneFrame(benchmark::State& state, char const* script)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto& window = benchWindow();
    auto& runner = window.runner;
    auto& app = *window.app;

    std::ostringstream out, err;
    Engine::ScriptDriver driver(runner, out);
    Engine::addPointerCommands(driver);
    Simulation::VHF::addRadioCommands(driver);
    std::istringstream lines(script);
    if (driver.run(lines, err) != 0) {
        state.SkipWithError(err.str().c_str());
        return;
    }
    // The first frames bake the fonts and upload the pictures.
    for (int i = 0; i < 3; ++i) {
        runner.step();
        app.draw();
        app.present();
    }
    double cpuBefore = BenchDesktop::processSeconds();
    for (auto _ : state) {
        app.pumpEvents();
        runner.step();
        app.draw();
        app.present();
    }
    double cpu = BenchDesktop::processSeconds() - cpuBefore;
    auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // Frames per second of processor time, the rasteriser's thread included: what one core
    // could draw, whatever else the machine is doing (the window server's copy not counted).
    state.counters["cpu_fps"] = cpu > 0 ? frames / cpu : 0.0;
}

// A flat screen at a graphics quality (state.range(0): 0 Low, 2 High) and in a language
// (state.range(1): 1 English, 2 Spanish), both set as the menus set them before the scene loads.
// Without an argument for them, a case runs at what the run has stored: a first run drawn in
// software starts at Low.
void BM_FlatScreen(benchmark::State& state, char const* script)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto& window = benchWindow();
    window.runtime.scenes().loadSceneNow("MainMenu");
    window.runner.step();
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->quality) {
        state.SkipWithError("the main menu left no settings");
        return;
    }
    gm->setQuality(static_cast<int>(state.range(0)));
    gm->setLanguage(static_cast<int>(state.range(1)));
    gm->LoadLabels();
    BM_SceneFrame(state, script);
}

// Two channels tagged and the squelch closed, then SCAN: the display's indicators all lit.
constexpr char const* kRadioScanning = "scene RadioBench\nclick KeyPOWERONOFF\ndrag KnobSquelch -29.280 62.791\nwait 4.5\n"
                                       "click KeyDOWN\nclick KeyTAG\nclick KeyDOWN\nclick KeyTAG\nclick KeyCH16\nclick KeySCAN\nwait 1\n";

BENCHMARK_CAPTURE(BM_SceneFrame, RadioBenchOff, "scene RadioBench\nwait 0.5\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, RadioBenchOn, "scene RadioBench\nclick KeyPOWERONOFF\nwait 1\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, RadioBenchScanning, kRadioScanning)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, RadioBenchDSCMenu, "scene RadioBench\nclick KeyPOWERONOFF\nwait 1\nclick KeyDSCMENU\nwait 0.5\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, MainMenu, "scene MainMenu\nwait 4\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, LearnHome, "scene LearnHome\nwait 0.5\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, Lesson, "scene LearnHome\nwait 0.1\nclick ContinueButton1\nwait 0.5\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
// A quiz as the menu starts it, its first question; then its grade after five unanswered ones.
constexpr char const* kQuiz = "scene MainMenu\nwait 3.2\nclick TriviaButton\nclick ProfessionalButton\nwait 0.5\n";
constexpr char const* kQuizGrade = "scene MainMenu\nwait 3.2\nclick TriviaButton\nclick ProfessionalButton\nwait 0.2\n"
                                   "click ValidateButton\nclick Card\nclick ValidateButton\nclick Card\nclick ValidateButton\nclick Card\n"
                                   "click ValidateButton\nclick Card\nclick ValidateButton\nclick Card\nwait 0.5\n";
BENCHMARK_CAPTURE(BM_SceneFrame, Evaluation, kQuiz)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, EvaluationEnd, kQuizGrade)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, SimulationHome, "scene MainMenu\nwait 3.2\nclick SimulationButton\nwait 0.5\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneFrame, Simulation, "scene Simulation\nwait 1\n")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
// The flat screens at Low and High, in both languages (after the cases above, which run at the
// quality a first run takes).
constexpr char const* kMainMenu = "scene MainMenu\nwait 4\n";
constexpr char const* kSimulationHome = "scene MainMenu\nwait 3.2\nclick SimulationButton\nwait 0.5\n";
constexpr char const* kLearnHome = "scene LearnHome\nwait 0.5\n";
constexpr char const* kLesson = "scene LearnHome\nwait 0.1\nclick ContinueButton1\nwait 0.5\n";
BENCHMARK_CAPTURE(BM_FlatScreen, MainMenu, kMainMenu)->ArgNames({ "quality", "language" })->ArgsProduct({ { 0, 2 }, { 1, 2 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FlatScreen, SimulationHome, kSimulationHome)->ArgNames({ "quality", "language" })->ArgsProduct({ { 0, 2 }, { 1, 2 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FlatScreen, LearnHome, kLearnHome)->ArgNames({ "quality", "language" })->ArgsProduct({ { 0, 2 }, { 1 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FlatScreen, Lesson, kLesson)->ArgNames({ "quality", "language" })->ArgsProduct({ { 0, 2 }, { 1 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_FlatScreen, Evaluation, kQuiz)->ArgNames({ "quality", "language" })->ArgsProduct({ { 0, 2 }, { 1 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}
