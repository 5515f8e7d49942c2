/*
 * Loads the radio panel from its prefab XML and checks the volume and squelch knobs from both
 * sides: the position initialisation leaves them in, and what the device does with the levels they
 * report. The fixture parses the document, instantiates it between beginBuild and endBuild, then
 * sets the MMSI and initialises the device, so the test body starts with a ready radio. Reports
 * are made by calling the knobs' callbacks directly, without pointer events.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "radio/unit/KnobDragController.h"
#include "radio/unit/RadioSceneTypes.h"
#include "radio/unit/VHFDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace Simulation::VHF;

// The shipped radio panel, read from its prefab file, as the bench sets it up.
class PanelKnobs : public ::testing::Test {
protected:
    PanelKnobs()
        : runner(runtime)
    {
        // Both sets of types go into the registry before the parse, which takes that registry as
        // an argument.
        Engine::registerBuiltinSceneTypes(types);
        registerRadioSceneTypes(types);
        std::ifstream file(std::string(VHF_SOURCE_DIR) + "/resources/prefabs/radio/VHFPanel.xml");
        std::stringstream text;
        text << file.rdbuf();
        auto document = Engine::SceneDocument::parse(text.str(), "prefabs/radio/VHFPanel.xml", types);
        runtime.beginBuild();
        root = document.instantiate(runtime).at(0);
        runtime.endBuild();
        vhf = root->getComponent<VHFDevice>();
        vhf->mmsi("224000001");
        vhf->initializeDevice();
    }

    Engine::TypeRegistry types;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::GameObject* root { nullptr };
    VHFDevice* vhf { nullptr };
};

TEST_F(PanelKnobs, TheKnobsReportToTheRadioFromWhereInitialisationLeavesThem)
{
    ASSERT_TRUE(vhf->volumeDragController && vhf->sqlDragController);
    EXPECT_EQ(vhf->volumeDragController->gameObject().name(), "KnobVolume");
    EXPECT_EQ(vhf->sqlDragController->gameObject().name(), "KnobSquelch");
    EXPECT_TRUE(vhf->volumeDragController->isVol);
    EXPECT_NEAR(vhf->volumeDragController->rotation(), 125, 1e-3) << "turned to the stored volume of 0.5";
    EXPECT_NEAR(vhf->sqlDragController->rotation(), 5, 1e-3);
    // The squelch knob rests at 5 degrees, yet the radio still holds 0: placing the knob during
    // initialisation does not count as a report.
    EXPECT_EQ(vhf->SQLLevel(), 0) << "nothing reported until the trainee turns it";

    ASSERT_TRUE(vhf->sqlDragController->notifyDLG && vhf->volumeDragController->notifyDLG);
    vhf->sqlDragController->notifyDLG(0.4f);
    // A squelch report is scaled by ten, 0.4 to 4, while the volume below is stored as reported.
    EXPECT_FLOAT_EQ(vhf->SQLLevel(), 4);
    vhf->volumeDragController->notifyDLG(0.8f);
    EXPECT_FLOAT_EQ(vhf->volumeLevel(), 0.8f);
    EXPECT_FLOAT_EQ(vhf->audioSourceSQL->volume(), 0.8f);
    EXPECT_EQ(vhf->radioMixer, "Radio");
    EXPECT_EQ(vhf->audioSourceSQL->outputAudioMixerGroup, "Radio");
}

}
