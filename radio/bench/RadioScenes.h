#pragma once

namespace Engine {
class Runtime;
}

namespace Simulation::VHF {

// Installs the DSC part, registers the radio's scene types and the bench controller with the
// scene-file registry, and registers the "RadioBench" test scene.
void registerRadioScenes(Engine::Runtime& runtime);

}
