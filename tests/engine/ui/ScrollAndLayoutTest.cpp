/*
 * Drives scroll views, a row layout and an animator, then compares the world rectangles, bar
 * values or state names they end in. The scroll tests share a fixture that links view, content and
 * bar; input reaches the content through scrollBy, the pointer, the wheel or the bar, and the
 * result is read back from the content and the bar. World y grows upward, so scrolling down raises
 * the content.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace Engine;

namespace {

// A 200 x 100 view at (100, 100) over a content 400 tall, its top at the view's top.
class ScrollView : public UiFixture {
protected:
    ScrollView()
    {
        GameObject& o = imageElement("Situations", nullptr, { 100, 100, 200, 100 });
        scroll = &o.addComponent<ScrollRect>();
        GameObject& c = o.createChild("List");
        auto& rt = c.addComponent<RectTransform>();
        // Anchors on the view's top edge and a pivot on the content's own make it hang down, from
        // y = 200 to -200. With a sizeDelta.x of 0 it is as wide as the view, so 300 units can
        // scroll vertically and none sideways.
        rt.setAnchors({ 0, 1 }, { 1, 1 });
        rt.pivot = { 0.5f, 1 };
        rt.sizeDelta = { 0, 400 };
        content = &rt;
        scroll->content = rt.refAs<RectTransform>();
        scroll->horizontal = false;
        GameObject& b = element("Bar", &o, { 190, 0, 10, 100 });
        bar = &b.addComponent<Scrollbar>();
        scroll->verticalScrollbar = bar->refAs<Scrollbar>();
        scroll->verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHide;
    }
    ScrollRect* scroll { nullptr };
    RectTransform* content { nullptr };
    Scrollbar* bar { nullptr };
};

}

TEST_F(ScrollView, ContentMovesWithinTheViewOnly)
{
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->scrollBy({ 50, 100 });
    // Position 1 is the top and 0 the bottom: 100 of the 300 spare units are used, leaving 1 - 100
    // / 300.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(content->worldRect().x, 100.0f, 0.01f) << "horizontal scrolling is off";
    scroll->scrollBy({ 0, 1000 });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_NEAR(content->worldRect().y, 100.0f, 0.01f) << "the content's bottom stops at the view's bottom";
    scroll->setVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->worldRect().max().y, 200.0f, 0.01f);

    // Dragging the content up by 60 points shows what lay below.
    auto& events = EventSystem::of(runtime);
    events.pointerDown(3, { 150, 150 });
    events.pointerMove(3, { 150, 180 });
    events.pointerMove(3, { 150, 210 });
    events.pointerUp(3, { 150, 210 });
    // The whole way from the press counts, 210 - 150 = 60, so no part of the first move is lost in
    // starting the drag.
    EXPECT_NEAR(content->worldRect().max().y, 260.0f, 0.01f);
}

TEST_F(ScrollView, WheelScrollsTheViewUnderThePointerUpToItsEdges)
{
    // A row of the list that takes clicks only: the wheel over it still scrolls the list.
    GameObject& row = imageElement("Row", &content->gameObject(), { 0, 360, 200, 40 });
    // Placed from the content's lower-left corner at y = -200, the row covers y from 160 to 200,
    // so the pointer at (150, 180) is over it.
    row.addComponent<PointerHandler>().onPointerClick = [](PointerEventData const&) {};
    runner.step();
    auto& events = EventSystem::of(runtime);
    float step = scroll->scrollSensitivity;
    // With a step of 0 the checks against 2 * step and step / 2 would hold even if the wheel did
    // nothing.
    ASSERT_GT(step, 0.0f);
    auto top = [&] { return content->worldRect().max().y; };

    EXPECT_TRUE(events.pointerScroll({ 150, 180 }, { 0, 1 }));
    EXPECT_NEAR(top(), 200.0f, 0.01f) << "at the top, rolling up moves nothing";
    events.pointerScroll({ 150, 180 }, { 0, -2 });
    EXPECT_NEAR(top(), 200.0f + 2 * step, 0.01f) << "rolling down shows what lies below";
    // 300 is the content's 400 less the view's 100; the sum holds only while two notches stay
    // within it.
    EXPECT_NEAR(bar->value(), 1.0f - 2 * step / 300.0f, 1e-4f) << "the bar follows at once";
    events.pointerScroll({ 150, 150 }, { 0, -1000 });
    EXPECT_NEAR(content->worldRect().y, 100.0f, 0.01f) << "the content's bottom stops at the view's bottom";
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    events.pointerScroll({ 150, 150 }, { 0, 0.5f });
    EXPECT_NEAR(content->worldRect().y, 100.0f - step / 2, 0.01f) << "a touchpad's part of a notch";
    events.pointerScroll({ 150, 150 }, { 0, 1000 });
    EXPECT_NEAR(top(), 200.0f, 0.01f) << "and back up to the top, no further";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    events.pointerScroll({ 150, 150 }, { 3, 0 });
    EXPECT_NEAR(content->worldRect().x, 100.0f, 0.01f) << "horizontal scrolling is off";
    EXPECT_FALSE(events.pointerScroll({ 50, 50 }, { 0, -1 })) << "off the view nothing takes the wheel";
    EXPECT_NEAR(top(), 200.0f, 0.01f);

    // Twice as wide as the view and free sideways: the horizontal wheel moves it within its edges.
    content->sizeDelta.x = 200;
    scroll->horizontal = true;
    // The centre pivot spreads the extra 200 units to both sides, so the content starts at x = 0
    // and can move 100 units either way; the check for one notch needs a step within that.
    float left = content->worldRect().x;
    events.pointerScroll({ 150, 150 }, { 1, 0 });
    EXPECT_NEAR(content->worldRect().x, left - step, 0.01f) << "rolled right, what lies right comes in";
    EXPECT_NEAR(top(), 200.0f, 0.01f) << "a sideways turn leaves the vertical position";
    events.pointerScroll({ 150, 150 }, { 1000, 0 });
    EXPECT_NEAR(content->worldRect().max().x, 300.0f, 0.01f);
    events.pointerScroll({ 150, 150 }, { -1000, 0 });
    EXPECT_NEAR(content->worldRect().x, 100.0f, 0.01f);
}

TEST_F(ScrollView, ScrollbarFollowsAndHidesWhenTheContentFits)
{
    runner.step();
    // The bar's size is the visible share, 100 / 400.
    EXPECT_NEAR(bar->size(), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->setValue(0.0f);
    EXPECT_NEAR(content->worldRect().y, 100.0f, 0.01f) << "moving the bar scrolls the content";

    // A bar handed over after the view started is followed too.
    GameObject& other = element("OtherBar", &scroll->gameObject(), { 0, 0, 10, 100 });
    auto& late = other.addComponent<Scrollbar>();
    scroll->verticalScrollbar = late.refAs<Scrollbar>();
    runner.step();
    late.setValue(1.0f);
    EXPECT_NEAR(content->worldRect().max().y, 200.0f, 0.01f);
    // Were the old bar still heard, 0.5 would put the content's top at 200 + 150 = 350.
    bar->setValue(0.5f);
    EXPECT_NEAR(content->worldRect().max().y, 200.0f, 0.01f) << "the old bar no longer moves the content";
    scroll->verticalScrollbar = bar->refAs<Scrollbar>();

    content->sizeDelta.y = 80;
    runner.step();
    EXPECT_FALSE(bar->gameObject().activeSelf());
    content->sizeDelta.y = 500;
    runner.step();
    EXPECT_TRUE(bar->gameObject().activeSelf());
}

using LayoutGroup = UiFixture;

TEST_F(LayoutGroup, HorizontalPacksChildrenByAlignment)
{
    GameObject& row = element("Row", nullptr, { 100, 100, 300, 100 });
    auto& group = row.addComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    RectTransform& a = rectOf(element("A", &row, { 0, 0, 50, 20 }));
    RectTransform& b = rectOf(element("B", &row, { 0, 0, 50, 20 }));
    // An inactive child must take no room: its 500 units and one more gap would shift the centred
    // and right-aligned cases.
    element("Hidden", &row, { 0, 0, 500, 20 }).setActive(false);
    struct Case {
        Alignment alignment;
        // The expected left edge of A and the lower edge of both. The visible pair takes 50 + 10 +
        // 50 = 110 of the row's 300, so centred it starts at 100 + (300 - 110) / 2 = 195 and
        // right-aligned at 400 - 110 = 290.
        float firstX, y;
    } const cases[] = {
        { Alignment::UpperLeft, 100, 180 },
        { Alignment::MiddleCenter, 195, 140 },
        { Alignment::LowerRight, 290, 100 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        group.childAlignment = c.alignment;
        group.layout();
        expectRect(a.worldRect(), { c.firstX, c.y, 50, 20 });
        expectRect(b.worldRect(), { c.firstX + 60, c.y, 50, 20 });
    }
    group.childControlWidth = group.childForceExpandWidth = true;
    group.childControlHeight = true;
    group.childAlignment = Alignment::UpperLeft;
    group.layout();
    // The width left after one gap is shared equally, (300 - 10) / 2 = 145, so B starts at 100 +
    // 145 + 10 = 255.
    expectRect(b.worldRect(), { 255, 100, 145, 100 });
}

TEST(Animator, FlagsMoveBetweenNamedStates)
{
    Animator key;
    key.states = { "Idle", "Pressed" };
    // A transition lists its source, its target, the flag it reads and the flag value that fires
    // it. Nothing ticks the animator here: setBool changes the state before it returns.
    key.transitions = { { "", "Pressed", "Pressed", true }, { "Pressed", "Idle", "Pressed", false } };
    EXPECT_EQ(key.currentState(), "Idle");
    EXPECT_FALSE(key.getBool("Pressed"));
    key.setBool("Pressed", !key.getBool("Pressed"));
    EXPECT_EQ(key.currentState(), "Pressed");
    key.setBool("Pressed", !key.getBool("Pressed"));
    EXPECT_EQ(key.currentState(), "Idle");
    key.setBool("Opened", true);
    EXPECT_EQ(key.currentState(), "Idle") << "a flag no transition reads only is stored";
    EXPECT_TRUE(key.getBool("Opened"));
    key.play("TimerEnd");
    EXPECT_EQ(key.currentState(), "TimerEnd");
}

using AnimatorOnAnObject = UiFixture;

TEST_F(AnimatorOnAnObject, PosesSetTheTransformAndOtherStatesRestoreIt)
{
    GameObject& key = runtime.createObject("KeyENT");
    key.transform().setLocalScale({ 2, 2, 1 });
    auto& animator = key.addComponent<Animator>();
    animator.states = { "Up", "Down" };
    animator.transitions = { { "", "Down", "Pressed", true }, { "", "Up", "Pressed", false } };
    // A pose holds a state's name, its scale factors and its z angle in degrees. Up has none, so
    // entering it brings back the rest transform.
    animator.poses = { { "Down", { 0.9f, 0.9f, 1.0f }, 0.0f }, { "Lifted", { 1, 1, 1 }, 90.0f } };
    // Created before its fields were set, as a scene file does it: the rest pose is the transform
    // at creation.
    animator.setBool("Pressed", true);
    // The pose multiplies the rest scale: 2 * 0.9 = 1.8.
    EXPECT_NEAR(key.transform().localScale().x, 1.8f, 1e-5f);
    animator.setBool("Pressed", false);
    EXPECT_NEAR(key.transform().localScale().x, 2.0f, 1e-5f);
    animator.play("Lifted");
    EXPECT_NEAR(key.transform().localEulerAngles().z, 90.0f, 0.01f);
    animator.play("Up");
    EXPECT_NEAR(key.transform().localEulerAngles().z, 0.0f, 0.01f);
}
