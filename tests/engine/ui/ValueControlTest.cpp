/*
 * Sets a slider, a scrollbar and a dropdown from code and checks the stored value, the listener
 * calls and the linked rectangle or caption. Values are brought into range before they are
 * compared with the old one, so listeners hear only real changes. It all happens inside the
 * setters: no test steps a frame.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

#include <vector>

using namespace Engine;

namespace {

class Controls : public UiFixture {
protected:
    Controls()
    {
        GameObject& s = element("lever", nullptr, { 100, 100, 40, 200 });
        slider = &s.addComponent<Slider>();
        slider->direction = SlideDirection::BottomToTop;
        GameObject& fill = element("fill", &s, { 0, 0, 0, 0 });
        fill.getComponent<RectTransform>()->stretch();
        slider->fillRect = fill.getComponent<RectTransform>()->refAs<RectTransform>();
        slider->onValueChanged.addListener([this](float v) { reported.push_back(v); });
    }
    Slider* slider { nullptr };
    std::vector<float> reported;
};

}

// The throttle lever's reset writes 0.5 into the panel slider and relies on hearing about it at once.
TEST_F(Controls, SliderSetFromCodeNotifiesAtOnceWithTheClampedValue)
{
    slider->setValue(0.5f);
    EXPECT_EQ(reported, std::vector<float> { 0.5f });
    slider->setValue(0.5f);
    EXPECT_EQ(reported.size(), 1u) << "an unchanged value notifies nothing";
    slider->setValue(1.7f);
    slider->setValue(-0.2f);
    EXPECT_EQ(reported, (std::vector<float> { 0.5f, 1.0f, 0.0f }));
    slider->setValueWithoutNotify(0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_EQ(reported.size(), 3u);
    // NaN fails every ordered comparison, so a plain clamp could let it through; the slider must
    // end at 0 instead.
    slider->setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(Controls, SliderFillFollowsTheValueAlongItsDirection)
{
    slider->setValue(0.25f);
    expectRect(slider->fillRect->worldRect(), { 100, 100, 40, 50 });
    slider->direction = SlideDirection::TopToBottom;
    slider->setValue(0.5f);
    // Half of the lever's 200 units, now measured from its top edge at 300, covers y from 200 to
    // 300.
    expectRect(slider->fillRect->worldRect(), { 100, 200, 40, 100 });
}

TEST_F(Controls, ScrollbarClampsValueAndSizeAndPlacesItsHandle)
{
    GameObject& bar = element("bar", nullptr, { 0, 0, 20, 400 });
    auto& scrollbar = bar.addComponent<Scrollbar>();
    GameObject& handle = element("handle", &bar, { 0, 0, 0, 0 });
    handle.getComponent<RectTransform>()->stretch();
    scrollbar.handleRect = handle.getComponent<RectTransform>()->refAs<RectTransform>();
    int notified = 0;
    scrollbar.onValueChanged.addListener([&](float) { ++notified; });

    scrollbar.setSize(0.2f);
    scrollbar.setValue(1.0f);
    // The handle is 0.2 * 400 = 80 long and travels the other 320, so value 1 puts its lower edge
    // at 320.
    expectRect(handle.getComponent<RectTransform>()->worldRect(), { 0, 320, 20, 80 });
    scrollbar.setSize(3.0f);
    EXPECT_FLOAT_EQ(scrollbar.size(), 1.0f);
    scrollbar.setValue(9.0f);
    // 9 is clamped to the 1 the bar already holds, and a new size is no change of value.
    EXPECT_EQ(notified, 1);
}

using DropdownControl = UiFixture;

TEST_F(DropdownControl, ValueStaysWithinItsOptionsAndShowsInTheCaption)
{
    GameObject& o = element("countries", nullptr, { 0, 0, 200, 40 });
    auto& dropdown = o.addComponent<Dropdown>();
    Text& caption = textElement("caption", &o, "stale");
    dropdown.captionText = caption.refAs<Text>();
    std::vector<int> changes;
    dropdown.onValueChanged.addListener([&](int v) { changes.push_back(v); });

    dropdown.addOptions({ "Spain", "France", "Portugal" });
    EXPECT_EQ(caption.text, "Spain");
    dropdown.setValue(2);
    dropdown.setValue(7);
    dropdown.setValue(-1);
    // 7 is clamped to the last index, 2, which is already chosen, so it adds no entry; -1 becomes
    // 0. Adding the options changed the caption without a call.
    EXPECT_EQ(changes, (std::vector<int> { 2, 0 }));
    EXPECT_EQ(caption.text, "Spain");
    dropdown.clearOptions();
    EXPECT_EQ(caption.text, "");
    EXPECT_EQ(dropdown.selectedText(), "");
    dropdown.setValue(3);
    EXPECT_EQ(dropdown.value(), 0);
}
