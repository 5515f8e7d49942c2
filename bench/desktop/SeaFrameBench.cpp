// Frames per second of the sea scene ("Simulation") in a 1280 x 800 window, in the chase view
// (the yacht under way at full speed with its wake) and in the bridge view, with the plotter off
// and on, at each graphics quality: the runtime's frame, the 3D pass with the water and the wakes, the UI pass and the
// buffer swap, without vsync.
// Needs a display; the project's machines measure Xvfb with Mesa's software renderer
// (LIBGL_ALWAYS_SOFTWARE=1, LP_NUM_THREADS=1).

#include "bench/desktop/BenchWindow.h"

#include "app/GameManager.h"
#include "world/CameraViewController.h"
#include "world/Navigation.h"
#include "world/gps/GPSDevice.h"

#include "engine/core/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Before the first window: Mesa reads its thread count when the driver loads.
bool const kOneRasteriserThread = ::setenv("LP_NUM_THREADS", "1", 0) == 0;

void BM_SeaSceneFrame(benchmark::State& state)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    static BenchDesktop::BenchWindow window({ "vhf-sea-bench", Engine::LogLevel::Error, false });
    auto& runtime = window.runtime;
    auto& runner = window.runner;
    auto& app = *window.app;
    // From the main menu, as a trainee comes: it opens the database the overlay reads.
    runtime.scenes().loadSceneNow("MainMenu");
    runner.step();
    // The quality as the menu's graphics panel sets it: the wakes and the water take theirs when
    // the scene makes them.
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->quality) {
        state.SkipWithError("the main menu left no settings");
        return;
    }
    gm->setQuality(static_cast<int>(state.range(2)));
    // As a trainee who has been at sea before: a first visit opens the simulator's tutorial,
    // whose page covers the whole window and hides the scene.
    if (gm->ftvSimul)
        gm->updateFirstTimeViewSimul();
    runtime.scenes().loadSceneNow("Simulation");
    runner.step();
    auto* views = runtime.findObjectOfType<CameraViewController>();
    auto* navigation = runtime.findObjectOfType<Simulation::Navigation>();
    if (!views || !navigation) {
        state.SkipWithError("the sea scene has no views or no yacht");
        return;
    }
    views->ChangePosition(static_cast<int>(state.range(0)));
    if (state.range(1) != 0) {
        auto* plotter = runtime.findObjectOfType<Simulation::GPS::GPSDevice>();
        if (!plotter) {
            state.SkipWithError("the sea scene has no plotter");
            return;
        }
        plotter->PowerOn();
    }
    // Under way for ten seconds first, so that the wake is laid out behind the yacht.
    navigation->ChangeSpeed(1.0f);
    for (int i = 0; i < 600; ++i)
        runner.step();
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
// The view (3: the chase view, 0: the bridge view), whether the plotter is on (its chart drawn by
// a camera of its own into the screen on the dashboard) and the graphics quality (0 Low, 1 Medium,
// 2 High).
BENCHMARK(BM_SeaSceneFrame)
    ->ArgNames({ "view", "plotter", "quality" })
    ->ArgsProduct({ { 3, 0 }, { 0 }, { 0, 1, 2 } })
    ->Args({ 0, 1, 0 })
    ->Args({ 0, 1, 2 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}
