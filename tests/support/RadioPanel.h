#pragma once

// Kept in its header, for the radio tests and the DSC benchmark, which do not link the support
// library; the includer defines VHF_SOURCE_DIR, the source folder, as every test and that
// benchmark do.

#include "dsc/DSCInstall.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "radio/unit/RadioSceneTypes.h"

#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

// The shipped radio panel read from its prefab file and built in `runtime`, not initialised: the DSC
// part is installed and the built-in and radio scene types are registered in `types` first. Returns
// the panel's root object (the one holding the radio).
inline Engine::GameObject* buildRadioPanel(Engine::Runtime& runtime, Engine::TypeRegistry& types)
{
    Simulation::VHF::installDSC();
    Engine::registerBuiltinSceneTypes(types);
    Simulation::VHF::registerRadioSceneTypes(types);
    std::ifstream file(std::string(VHF_SOURCE_DIR) + "/resources/prefabs/radio/VHFPanel.xml");
    std::stringstream text;
    text << file.rdbuf();
    auto document = Engine::SceneDocument::parse(text.str(), "prefabs/radio/VHFPanel.xml", types);
    runtime.beginBuild();
    Engine::GameObject* root = document.instantiate(runtime).at(0);
    runtime.endBuild();
    return root;
}

}
