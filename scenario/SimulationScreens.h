#pragma once

namespace Engine {
class Runtime;
class TypeRegistry;
}

// The simulator's screens as scene files name their components: the overlay of the sea scene, its
// situation items, the question panel's options, the step help button's pulse and the simulator's
// home screen.
void registerSimulationScreenTypes(Engine::TypeRegistry& registry);
// The scene "SimulationHome" (read from scenes/SimulationHome.xml at every load).
void registerSimulationHomeScene(Engine::Runtime& runtime);
