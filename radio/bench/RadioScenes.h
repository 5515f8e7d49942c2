#pragma once

namespace Engine {
class Runtime;
}

namespace Simulation::VHF {

// Registers the radio's scene types with the scene-file registry and the "RadioBench" test scene.
void registerRadioScenes(Engine::Runtime& runtime);

}
