// Main-thread cost of the sea scene: the shipped "Simulation" scene (the yacht under way with the
// wheel over, its radio, the coast, the area limits) with ten other ships on their routes, each
// with its look-out zone, its wake and its hide-at-distance check, on the manual clock of a
// headless run. One frame of 0.02 s runs exactly one physics step (motion models, trigger zones,
// the rest) and the frame's own logic; a 60 fps frame has 16.7 ms.

#include "bench/world/ExtraShips.h"
#include "tests/support/SeaScene.h"
#include "world/Navigation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The sea scene with `ships` ships, started, the yacht under way with the wheel over.
class SeaScene : public TestSupport::SeaScene {
public:
    explicit SeaScene(int ships)
        : TestSupport::SeaScene(0.02, [ships](TestSupport::SeaScene& scene) { BenchWorld::addTrawlers(scene.runtime, scene.types, ships); })
    {
        runner.step();
        auto* navigation = object("Yacht").getComponent<Simulation::Navigation>();
        navigation->targetSpeed = 25;
        navigation->targetSteer = 6;
        runner.runFrames(50);
    }
};

void SeaSceneFrame(benchmark::State& state)
{
    SeaScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.runner.step();
    state.SetLabel(std::to_string(state.range(0)) + " ships, one physics step a frame");
}
BENCHMARK(SeaSceneFrame)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}
