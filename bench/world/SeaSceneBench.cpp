// Main-thread cost of the sea scene: the shipped "Simulation" scene (the yacht under way with the
// wheel over, its radio, the coast, the area limits) with ten other ships on their routes, each
// with its look-out zone, its wake and its hide-at-distance check, on the manual clock of a
// headless run. One frame of 0.02 s runs exactly one physics step (motion models, trigger zones,
// the rest) and the frame's own logic; a 60 fps frame has 16.7 ms.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFile.h"
#include "tests/support/SeaScene.h"
#include "world/HideAtDistance.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"
#include "world/TrailsController.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The shipped scene has three ships; the rest are trawlers spread over the area.
void addTrawlers(TestSupport::SeaScene& scene, int ships)
{
    Engine::Runtime& runtime = scene.runtime;
    Engine::GameObject* npc = runtime.find("NPC", true);
    Engine::GameObject* yacht = runtime.find("Yacht", true);
    int shipped = static_cast<int>(npc->childCount());
    for (int i = shipped; i < ships; ++i) {
        Engine::GameObject& s = npc->createChild("Trawler" + std::to_string(i));
        s.setTag("NPC");
        s.transform().setPosition({ -3000.0f + 600.0f * static_cast<float>(i), 0, -2500.0f + 350.0f * static_cast<float>(i % 4) });
        s.transform().setEulerAngles({ 0, 37.0f * static_cast<float>(i), 0 });
        s.addComponent<Engine::BoxCollider>().size = { 6.5f, 6, 24 };
        auto& zone = s.addComponent<Engine::BoxCollider>();
        zone.isTrigger = true;
        zone.size = { 20, 14, 70 };
        Engine::GameObject& model = Engine::instantiatePrefab(runtime, "prefabs/world/FishingBoat.xml", &s, scene.types);
        auto& wake = s.addComponent<Simulation::TrailsControllerNPC>();
        if (auto* trail = model.getComponentInChildren<Engine::TrailRenderer>(true))
            wake.waterTrails.push_back(trail->refAs<Engine::TrailRenderer>());
        s.addComponent<Simulation::NPCNavigation>();
        auto& hide = s.addComponent<HideAtDistance>();
        hide.refObject = yacht->ref();
        hide.distance = 4000;
        hide.audioDistance = 600;
    }
}

// The sea scene with `ships` ships, started, the yacht under way with the wheel over.
class SeaScene : public TestSupport::SeaScene {
public:
    explicit SeaScene(int ships)
        : TestSupport::SeaScene(0.02, [ships](TestSupport::SeaScene& scene) { addTrawlers(scene, ships); })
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
BENCHMARK(SeaSceneFrame)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

}
