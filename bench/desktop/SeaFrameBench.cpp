// Frames per second of the sea scene ("Simulation") in a 1280 x 800 window, in the chase view
// (the yacht under way at full speed with its wake) and in the bridge view: the runtime's frame,
// the 3D pass with the water and the wakes, the UI pass and the buffer swap, without vsync.
// Needs a display; the project's machines measure Xvfb with Mesa's software renderer
// (LIBGL_ALWAYS_SOFTWARE=1, LP_NUM_THREADS=1).

#include "platform/desktop/DesktopApp.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "scenario/ScenarioSceneTypes.h"
#include "world/CameraViewController.h"
#include "world/Navigation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_SeaSceneFrame(benchmark::State& state)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    Desktop::WindowSettings settings;
    settings.audio = false;
    settings.vsync = false;
    Desktop::DesktopApp app(runtime, settings);
    Simulation::Scenario::registerScenarioScenes(runtime);
    runtime.scenes().loadSceneNow("Simulation");
    runner.step();
    auto* views = runtime.findObjectOfType<CameraViewController>();
    auto* navigation = runtime.findObjectOfType<Simulation::Navigation>();
    if (!views || !navigation) {
        state.SkipWithError("the sea scene has no views or no yacht");
        return;
    }
    views->ChangePosition(static_cast<int>(state.range(0)));
    // Under way for ten seconds first, so that the wake is laid out behind the yacht.
    navigation->ChangeSpeed(1.0f);
    for (int i = 0; i < 600; ++i)
        runner.step();
    for (int i = 0; i < 3; ++i) {
        runner.step();
        app.draw();
        app.present();
    }
    for (auto _ : state) {
        app.pumpEvents();
        runner.step();
        app.draw();
        app.present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// 3: the chase view, 0: the bridge view.
BENCHMARK(BM_SeaSceneFrame)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}
