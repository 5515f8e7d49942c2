/*
 * Builds the shipped panel from its prefab file and leaves it as loaded, neither initialised nor
 * switched on, with `vhf` pointing at its radio.
 */
#pragma once

#include "dsc/DSCInstall.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "radio/unit/RadioSceneTypes.h"
#include "radio/unit/VHFDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// The shipped radio panel, read from its prefab file and made in a scene of its own, on a manual clock.
class ShippedPanelFixture : public ::testing::Test {
protected:
    ShippedPanelFixture()
        : runner(runtime)
    {
        Simulation::VHF::installDSC();
        // Both sets of types go into `types` before the parse, which is given that registry to
        // read the document with.
        Engine::registerBuiltinSceneTypes(types);
        Simulation::VHF::registerRadioSceneTypes(types);
        std::ifstream file(std::string(VHF_SOURCE_DIR) + "/resources/prefabs/radio/VHFPanel.xml");
        std::stringstream text;
        text << file.rdbuf();
        auto document = Engine::SceneDocument::parse(text.str(), "prefabs/radio/VHFPanel.xml", types);
        runtime.beginBuild();
        root = document.instantiate(runtime).at(0);
        runtime.endBuild();
        vhf = root->getComponent<Simulation::VHF::VHFDevice>();
    }

    Engine::TypeRegistry types;
    // Declared before `runner`, which is constructed from it; members are built in declaration
    // order.
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::GameObject* root { nullptr };
    Simulation::VHF::VHFDevice* vhf { nullptr };
};
