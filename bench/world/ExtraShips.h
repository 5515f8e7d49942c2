#pragma once

// Fills the shipped sea scene up to `ships` ships for the benchmarks: its own three, then trawlers
// spread over the area, each with its hull and look-out zone, its wake, its route and its
// hide-at-distance check. Call between the runtime's beginBuild and endBuild.

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFile.h"
#include "world/HideAtDistance.h"
#include "world/NPCNavigation.h"
#include "world/TrailsController.h"

#include <string>

namespace BenchWorld {

inline void addTrawlers(Engine::Runtime& runtime, Engine::TypeRegistry& types, int ships)
{
    Engine::GameObject* npc = runtime.find("NPC", true);
    Engine::GameObject* yacht = runtime.find("Yacht", true);
    int shipped = static_cast<int>(npc->childCount());
    for (int i = shipped; i < ships; ++i) {
        Engine::GameObject& s = npc->createChild("Trawler" + std::to_string(i));
        s.setTag("NPC");
        s.transform().setPosition({ -3000.0f + 600.0f * static_cast<float>(i % 11), 0, -2500.0f + 350.0f * static_cast<float>(i % 4) - 900.0f * static_cast<float>(i / 11) });
        s.transform().setEulerAngles({ 0, 37.0f * static_cast<float>(i), 0 });
        s.addComponent<Engine::BoxCollider>().size = { 6.5f, 6, 24 };
        auto& zone = s.addComponent<Engine::BoxCollider>();
        zone.isTrigger = true;
        zone.size = { 20, 14, 70 };
        Engine::GameObject& model = Engine::instantiatePrefab(runtime, "prefabs/world/FishingBoat.xml", &s, types);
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

}
