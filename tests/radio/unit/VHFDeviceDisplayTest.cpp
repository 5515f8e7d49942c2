/*
 * Drives a radio through key taps and direct calls on its display, then checks the dimmer level
 * and colour, the option the menu pointer stands on and the rectangle the pointer is drawn in.
 * Each test powers on before it uses the display, because switching off puts the dimmer at level 0
 * and switching on puts it at 1. The colour is read both from the display's logic and from the
 * image that shows it.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "engine/ui/RectTransform.h"
#include "radio/unit/VHFStateEvents.h"

#include <stdexcept>
#include <string>

// The radio's display: the shown screen, the menu pointer and the backlight (VHFDeviceDisplay).
namespace RadioTest {
namespace {

    using Key = VHFButtonIDEnum;
    using VHFDeviceDisplayTest = RadioPanelFixture;

    TEST_F(VHFDeviceDisplayTest, DimmerCyclesThroughTheLitLevelsAndPowerOffDarkens)
    {
        powerOn();
        std::vector<int> levels;
        for (int i = 0; i < 4; ++i) {
            tap(Key::DIMM);
            levels.push_back(vhf->display().dimmerLevel());
        }
        // Power-on sets level 1, so four taps give 2, 3, a wrap to 1, then 2. The key skips 0,
        // which belongs to the radio when it is off.
        EXPECT_EQ(levels, (std::vector<int> { 2, 3, 1, 2 }));
        EXPECT_EQ(vhf->display().displayColor(), vhf->dimmerColors[2]);
        EXPECT_EQ(display->color, vhf->dimmerColors[2]) << "the backlight is the display's image";
        vhf->changeState(VHFStateEvents::VHFOFFEVENT);
        EXPECT_EQ(vhf->display().dimmerLevel(), 0);
        EXPECT_EQ(vhf->display().displayColor(), vhf->dimmerColors[0]);
        powerOn();
        EXPECT_EQ(vhf->display().dimmerLevel(), 1);
    }

    TEST_F(VHFDeviceDisplayTest, ADimmerLevelBeyondTheColourTableNeverIndexesPastIt)
    {
        powerOn();
        vhf->display().dimmerLevel(9);
        // Level 9 takes the colour of the table's last entry and the next tap wraps to 1; level -3
        // takes the first entry.
        EXPECT_EQ(vhf->display().displayColor(), vhf->dimmerColors.back());
        tap(Key::DIMM);
        EXPECT_EQ(vhf->display().dimmerLevel(), 1);
        vhf->display().dimmerLevel(-3);
        EXPECT_EQ(vhf->display().displayColor(), vhf->dimmerColors.front());
        // With no colours at all, a tap must still end on level 1 rather than read the empty
        // table.
        vhf->dimmerColors.clear();
        tap(Key::DIMM);
        EXPECT_EQ(vhf->display().dimmerLevel(), 1);
    }

    TEST_F(VHFDeviceDisplayTest, MenuPointerWrapsAtBothEnds)
    {
        powerOn();
        tap(Key::DSCMENU);
        // The arguments are the option to move from and the number of options: 5 of 5 goes on to
        // 1, 1 goes back to 5, and 3 goes back to 2 although the menu stood on 5.
        vhf->display().movePointerForward(5, 5);
        EXPECT_EQ(vhf->display().currentDisplay->currentOption(), 1);
        vhf->display().movePointerBackwards(1, 5);
        EXPECT_EQ(vhf->display().currentDisplay->currentOption(), 5);
        vhf->display().movePointerBackwards(3, 5);
        EXPECT_EQ(vhf->display().currentDisplay->currentOption(), 2);
        tap(Key::POWERONOFF);
        EXPECT_EQ(vhf->screens().displayDSCMenu->currentOption(), 1) << "power released resets the menus";
    }

    TEST_F(VHFDeviceDisplayTest, PointerSitsJustLeftOfTheTaggedOptionOfTheShownScreen)
    {
        // The shipped menu's pointer and its options tagged "1" and "2"; the pointer starts elsewhere.
        Engine::GameObject& menu = vhf->screens().displayDSCMenu->getDisplay();
        auto rectOf = [&](char const* name) -> Engine::RectTransform& {
            Engine::GameObject* object = menu.findChild(name);
            if (!object || !object->getComponent<Engine::RectTransform>())
                throw std::runtime_error(std::string("the DSC menu has no ") + name);
            return *object->getComponent<Engine::RectTransform>();
        };
        auto& pointerRect = rectOf("Pointer");
        ASSERT_EQ(menu.findChild("Pointer")->tag(), "pointer");
        // Centred anchors and a 12 by 12 size give the menu something to overwrite: afterwards the
        // anchors alone define the rectangle and sizeDelta is zero.
        pointerRect.setAnchors({ 0.5f, 0.5f }, { 0.5f, 0.5f });
        pointerRect.sizeDelta = { 12, 12 };
        auto const& first = rectOf("LabelIndividual");
        auto const& second = rectOf("LabelGroup");
        ASSERT_EQ(menu.findChild("LabelGroup")->tag(), "2");
        // The same tag on a hidden screen must not be taken.
        auto& hiddenOption = vhf->screens().displaySetup->getDisplay().createChild("Option1");
        hiddenOption.setTag("1");
        hiddenOption.addComponent<Engine::RectTransform>().setAnchors({ 0.5f, 0.5f }, { 0.6f, 0.6f });

        powerOn();
        tap(Key::DSCMENU);
        // The pointer becomes a strip 0.05 of its parent's width, ending where the option begins
        // and as high as the option.
        EXPECT_FLOAT_EQ(pointerRect.anchorMin.x, first.anchorMin.x - 0.05f);
        EXPECT_FLOAT_EQ(pointerRect.anchorMin.y, first.anchorMin.y);
        EXPECT_FLOAT_EQ(pointerRect.anchorMax.x, first.anchorMin.x);
        EXPECT_FLOAT_EQ(pointerRect.anchorMax.y, first.anchorMax.y);
        EXPECT_EQ(pointerRect.sizeDelta, glm::vec2(0, 0));

        vhf->display().movePointerForward(1, 2);
        EXPECT_FLOAT_EQ(pointerRect.anchorMin.y, second.anchorMin.y);
        // An option with no tagged object leaves the pointer where it was.
        vhf->display().checkPointer(17);
        EXPECT_FLOAT_EQ(pointerRect.anchorMin.y, second.anchorMin.y);
    }

}
}
