#include "radio/bench/RadioScenes.h"

#include "dsc/DSCInstall.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "radio/bench/RadioBenchController.h"
#include "radio/unit/RadioSceneTypes.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void registerRadioScenes(Engine::Runtime& runtime)
{
    // The DSC part first: the radio's scene types take its screens from it.
    installDSC();
    Engine::TypeRegistry& types = Engine::sceneTypes();
    registerRadioSceneTypes(types);
    if (!types.find<RadioBenchController>())
        types.add<RadioBenchController, Engine::Component>("RadioBenchController")
            .field("radio", &RadioBenchController::radio)
            .field("mmsi", &RadioBenchController::mmsi)
            .field("antennaHeigth", &RadioBenchController::antennaHeigth)
            .field("switchOn", &RadioBenchController::switchOn);
    // The radio panel alone on the bench, for trying it out and for the end-to-end scripts.
    Engine::registerSceneFile(runtime.scenes(), "RadioBench", "scenes/RadioBench.xml");
}

}
