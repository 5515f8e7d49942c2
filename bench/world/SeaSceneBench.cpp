// Main-thread cost of the sea scene: the shipped "Simulation" scene (the yacht under way with the
// wheel over, its radio, the coast, the area limits) with ten other ships on their routes, each
// with its look-out zone, its wake and its hide-at-distance check, on the manual clock of a
// headless run. One frame of 0.02 s runs exactly one physics step (motion models, trigger zones,
// the rest) and the frame's own logic; a 60 fps frame has 16.7 ms.

#include "app/AppSceneTypes.h"
#include "bench/world/ExtraShips.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "learning/LearningSceneTypes.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"
#include "world/Navigation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class SeaScene {
public:
    explicit SeaScene(int ships)
        : runner(runtime, 0.02)
    {
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
        Engine::registerBuiltinSceneTypes(types);
        Simulation::Scenario::registerScenarioSceneTypes(types);
        // The scene holds the simulator's screens, whose panels come from these too.
        registerAppSceneTypes(types);
        registerLearningSceneTypes(types);
        registerSimulationScreenTypes(types);
        auto document = Engine::SceneDocument::load("scenes/Simulation.xml", types);
        runtime.beginBuild();
        document.instantiate(runtime);
        // The shipped scene has three ships; the rest are trawlers spread over the area.
        BenchWorld::addTrawlers(runtime, types, ships);
        runtime.endBuild();
        runner.step();
        auto* navigation = runtime.find("Yacht", true)->getComponent<Simulation::Navigation>();
        navigation->targetSpeed = 25;
        navigation->targetSteer = 6;
        runner.runFrames(50);
    }

    Engine::TypeRegistry types;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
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
