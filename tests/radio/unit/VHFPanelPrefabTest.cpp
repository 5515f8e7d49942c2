/*
 * Checks the VHF panel prefab from its parsed XML up to the first frame after power-on: references
 * from the radio object resolve, key objects are bound to the radio, and blank references to
 * required screens are refused. The tests share a fixture that supplies the radio, its object tree
 * and a frame runner. Since it is asked for the as-loaded state, the power-on test sets an MMSI
 * and initialises the device itself before it presses a key. The last test parses edited copies of
 * the XML text and leaves the loaded panel alone.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "dsc/screens/DSCScreens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/screens/DisplayLabelFields.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFKey.h"
#include "radio/unit/VHFScreenSlots.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Simulation::VHF;

// The panel as the prefab builds it, before the bench initialises it.
class VHFPanelPrefab : public RadioTest::RadioPanelFixture {
protected:
    VHFPanelPrefab()
        : RadioPanelFixture(RadioTest::PanelSetup::AsLoaded)
    {
    }
};

TEST_F(VHFPanelPrefab, TheRadioObjectRefersToEveryScreenByItsName)
{
    ASSERT_NE(vhf, nullptr);
    EXPECT_EQ(root->name(), "VHF");
    ASSERT_TRUE(vhf->screens().displayMain && vhf->screens().displayMainFixed && vhf->screens().displayTurningOff);
    EXPECT_EQ(vhf->screens().displayMain->objectName(), "DisplayMain");
    EXPECT_EQ(vhf->screens().displayMainFixed->objectName(), "DisplayMainFixed");
    EXPECT_EQ(vhf->screens().displayTurningOff->objectName(), "DisplayTurningOff");
    // Passing a pointer to member lets one generic lambda check screen fields of different types.
    // An ASSERT in here returns from the lambda alone, so an empty slot does not by itself end the
    // test.
    forEachVHFDSCScreenSlot([&](char const* field, char const* objectName, auto member) {
        SCOPED_TRACE(field);
        auto const& screen = vhf->screens().*member;
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->objectName(), objectName);
        EXPECT_EQ(screen->typeName(), screen.display()->typeName()) << "held by its own class";
        EXPECT_FALSE(screen->getDisplay().activeSelf()) << "screens start hidden";
    });
    for (auto const& f : kDisplayMainLabels) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(vhf->screens().displayMain.get()->*f.member);
        // The parentheses are needed because ->* binds more loosely than ->.
        EXPECT_EQ((vhf->screens().displayMain.get()->*f.member)->name(), f.name);
    }
    for (auto const& f : kDisplayMainFixedLabels) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(vhf->screens().displayMainFixed.get()->*f.member);
    }
    EXPECT_TRUE(vhf->screens().displayTurningOff->labelTurningOff);
    // The power-on test reads dimmerColors[1], so there must be at least two entries.
    EXPECT_GE(vhf->dimmerColors.size(), 2u);
    EXPECT_TRUE(vhf->audioSourceSQL && vhf->audioSourceDSCCall && vhf->audioSourceDSCDistress);
}

TEST_F(VHFPanelPrefab, EveryKeyOfThePanelReachesTheRadio)
{
    for (auto name : kVHFButtonNames) {
        SCOPED_TRACE(name);
        Engine::GameObject* object = root->findChild("Key" + std::string(name));
        ASSERT_NE(object, nullptr);
        auto* key = object->getComponent<VHFKey>();
        ASSERT_NE(key, nullptr);
        // Looks at the key's stored value, so an object with the right name but the wrong key
        // still fails.
        EXPECT_EQ(buttonName(key->key), name);
        EXPECT_EQ(key->device.get(), vhf);
    }
    for (char const* name : { "KnobVolume", "KnobSquelch", "DistressCover" })
        EXPECT_NE(root->findChild(name), nullptr) << name;
}

TEST_F(VHFPanelPrefab, PoweredOnItShowsChannel16OfTheIntPlanWithTheBacklightOn)
{
    vhf->mmsi("224000001");
    vhf->initializeDevice();
    auto* key = root->findChild("KeyPOWERONOFF")->getComponent<VHFKey>();
    auto* animator = key->gameObject().getComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    key->press();
    EXPECT_EQ(animator->currentState(), "Down");
    key->release();
    EXPECT_EQ(animator->currentState(), "Up");
    // The animator states above are read without a frame in between, while the labels are read
    // after one step.
    runner.step();
    EXPECT_EQ(labelText(vhf->screens().displayMain->VHFChannelNumberLabel), "16");
    EXPECT_TRUE(isLabelActive(vhf->screens().displayMain->VHFChTypeIntLabel));
    EXPECT_TRUE(isLabelActive(vhf->screens().displayMainFixed->VHFHiPowerLabel));
    EXPECT_EQ(labelText(vhf->screens().displayMain->VHFUTCLabel), "88:88");
    ASSERT_TRUE(vhf->displayVHF);
    EXPECT_EQ(vhf->displayVHF->color, vhf->dimmerColors[1]);
}

TEST_F(VHFPanelPrefab, AScreenTheRadioNeedsLeftEmptyIsAnErrorOfTheFile)
{
    // Without these screens the radio would fail at its first frame or its first POWER press.
    std::ifstream file(std::string(VHF_SOURCE_DIR) + "/resources/prefabs/radio/VHFPanel.xml");
    std::stringstream shipped;
    shipped << file.rdbuf();
    for (char const* field : { "displayMain", "displayMainFixed", "displayTurningOff" })
        for (char const* written : { "", " ", "&#0;" }) {
            SCOPED_TRACE(std::string(field) + "=\"" + written + "\"");
            // The leading space and the =" after the field keep displayMain from also matching
            // displayMainFixed. In the default replacement format only $ is special, so the & of
            // "&#0;" is inserted literally.
            std::string text = std::regex_replace(shipped.str(), std::regex(std::string(" ") + field + "=\"[^\"]*\""),
                std::string(" ") + field + "=\"" + written + "\"");
            // Fails if the field was not found, or if the file could not be opened and the text is
            // empty; otherwise the case would test nothing.
            ASSERT_NE(text, shipped.str());
            try {
                Engine::SceneDocument::parse(text, "prefabs/radio/VHFPanel.xml", types);
                ADD_FAILURE() << "the panel was read";
            } catch (Engine::SceneFileError const& e) {
                EXPECT_GT(e.line(), 0) << e.what();
                bool named = e.message().find(std::string("field '") + field + "'") != std::string::npos;
                // XML does not permit a reference to character 0, so that case may fail before any
                // field is known and need not name one.
                EXPECT_TRUE(named || std::string_view(written) == "&#0;") << e.what();
            }
        }
}

}
