#include "radio/bench/RadioScenes.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "radio/unit/RadioSceneTypes.h"

namespace Simulation::VHF {

void registerRadioScenes(Engine::Runtime& runtime)
{
    registerRadioSceneTypes(Engine::sceneTypes());
    // The radio panel alone on the bench, for trying it out and for the end-to-end scripts.
    Engine::registerSceneFile(runtime.scenes(), "RadioBench", "scenes/RadioBench.xml");
}

}
