#pragma once

namespace Engine {
class Runtime;
class TypeRegistry;
}

namespace Simulation::Scenario {

// The sea scene's types with the scenario runner's: ScenarioManager, Timer and SimulationOption.
void registerScenarioSceneTypes(Engine::TypeRegistry& registry);
// The "Simulation" scene, run by its ScenarioManager.
void registerScenarioScenes(Engine::Runtime& runtime);

}
