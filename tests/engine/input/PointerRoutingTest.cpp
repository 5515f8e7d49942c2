/*
 * Checks how a pointer event finds its target and what that target hears, by calling the fixture's
 * EventSystem directly. A press goes to the topmost UI element under the point, otherwise to the
 * nearest solid collider, and from there up to the first parent that handles it. The pressed
 * object gets the release wherever the pointer has gone, while a drag may be taken by a parent
 * that scrolls. Handlers made by listen() log to heard, and last keeps the data of the latest
 * event. Points are in screen coordinates with y up.
 */
#include "tests/engine/input/PointerFixture.h"
#include "tests/support/LoggedErrors.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <stdexcept>

using namespace Engine;
using Heard = std::vector<std::string>;

using PointerRouting = PointerFixture;

// The boxes are 2 m wide, so their near faces lie 1 m before their centres: AreaLimit at z = 4,
// Ch16Key at 9, FarKey at 19. The ray passes the trigger and stops at 9. FarKey is created first,
// so creation order cannot give the right answer by chance.
TEST_F(PointerRouting, UiOverTheSceneTakesThePressElseTheNearestCollider)
{
    listen(worldKey("FarKey", { 0, 0, 20 }));
    listen(worldKey("Ch16Key", { 0, 0, 10 }));
    worldKey("AreaLimit", { 0, 0, 5 }).getComponent<BoxCollider>()->isTrigger = true;
    GameObject& panel = imageElement("Panel", nullptr, { 540, 300, 200, 200 });
    listen(panel);

    tap(1, kCentre);
    EXPECT_EQ(heard, (Heard { "Panel down", "Panel up", "Panel click" }));
    EXPECT_FALSE(last.hitWorld);

    heard.clear();
    panel.setActive(false);
    tap(1, kCentre);
    EXPECT_EQ(heard, (Heard { "Ch16Key down", "Ch16Key up", "Ch16Key click" })) << "the nearer key, through the trigger";
    EXPECT_TRUE(last.hitWorld);
    EXPECT_NEAR(last.worldPoint.z, 9.0f, 1e-3f);

    heard.clear();
    tap(1, { 10, 10 });
    EXPECT_TRUE(heard.empty());
}

TEST_F(PointerRouting, TopmostElementWins)
{
    GameObject& under = imageElement("Under", nullptr, { 600, 360, 80, 80 });
    listen(under);
    listen(imageElement("UnderChild", &under, { 0, 0, 80, 80 }));
    listen(imageElement("Over", nullptr, { 600, 360, 80, 80 }));
    tap(1, kCentre);
    EXPECT_EQ(heard.front(), "Over down") << "a later sibling draws over an earlier one and its children";

    // Canvases go by sorting order first: a later canvas wins with a higher order, loses with a lower.
    GameObject& second = runtime.createObject("PopupCanvas");
    second.addComponent<RectTransform>();
    second.addComponent<Canvas>().sortingOrder = 5;
    listen(imageElement("Popup", &second, { 600, 360, 80, 80 }));
    heard.clear();
    tap(1, kCentre);
    EXPECT_EQ(heard.front(), "Popup down");
    // Changed with no step of the runner before the next tap, so the new order has to count at
    // once.
    second.getComponent<Canvas>()->sortingOrder = -1;
    heard.clear();
    tap(1, kCentre);
    EXPECT_EQ(heard.front(), "Over down");
}

TEST_F(PointerRouting, InactiveDisabledAndNonTargetElementsAreIgnored)
{
    // Covers the whole screen, so a press that misses the element in front is heard here.
    listen(imageElement("Back", nullptr, { 0, 0, 1280, 800 }));
    struct Case {
        char const* name;
        void (*spoil)(GameObject&);
        char const* heardFirst;
    } const cases[] = {
        { "inactive object", [](GameObject& o) { o.setActive(false); }, "Back down" },
        { "disabled image", [](GameObject& o) { o.getComponent<Image>()->setEnabled(false); }, "Back down" },
        { "not a raycast target", [](GameObject& o) { o.getComponent<Image>()->raycastTarget = false; }, "Back down" },
        { "clipped by a mask", [](GameObject& o) {
             o.parent()->addComponent<RectMask>();
             o.getComponent<RectTransform>()->anchoredPosition = { 500, 0 };
         },
            "Back down" },
        // The image still covers the back; with its handler off the press just goes nowhere.
        { "disabled handler", [](GameObject& o) { o.getComponent<PointerHandler>()->setEnabled(false); }, nullptr },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder has no image and takes no press itself. Switching it off at the end of the
        // round keeps this Front out of the next case.
        GameObject& holder = element(std::string("Holder ") + c.name, nullptr, { 600, 360, 80, 80 });
        GameObject& front = imageElement("Front", &holder, { 0, 0, 80, 80 });
        listen(front);
        // Has to follow listen(): the last case looks up the PointerHandler that listen() adds.
        c.spoil(front);
        heard.clear();
        events.pointerDown(1, { 620, 380 });
        events.pointerUp(1, { 620, 380 });
        if (c.heardFirst) {
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(heard.front(), c.heardFirst);
        } else {
            EXPECT_TRUE(heard.empty());
        }
        holder.setActive(false);
    }
}

TEST_F(PointerRouting, EventsBubbleToTheFirstParentThatHandlesThem)
{
    GameObject& key = imageElement("OkButton", nullptr, { 600, 360, 80, 80 });
    auto& button = key.addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    textElement("OkLabel", &key, "OK");
    tap(1, kCentre);
    EXPECT_EQ(clicks, 1) << "a press on the label clicks the button under it";
    button.interactable = false;
    tap(1, kCentre);
    EXPECT_EQ(clicks, 1);
    // Behind is the one object here that writes to heard, so an empty log shows that the press did
    // not pass through the button to the scene.
    listen(worldKey("Behind", { 0, 0, 10 }));
    tap(1, kCentre);
    EXPECT_TRUE(heard.empty()) << "a greyed-out button still covers what lies beneath";
}

// Up goes to whatever was pressed, but a click also needs the release to be over it. The key
// starts at 600,360, so 100,100 is well off it.
TEST_F(PointerRouting, ReleaseAwayFromThePressedObjectSendsUpButNoClick)
{
    listen(imageElement("Key", nullptr, { 600, 360, 80, 80 }));
    events.pointerDown(1, kCentre);
    events.pointerUp(1, { 100, 100 });
    EXPECT_EQ(heard, (Heard { "Key down", "Key up" }));
}

TEST_F(PointerRouting, DragsGoToThePressedObjectWhereverThePointerGoes)
{
    listen(imageElement("Knob", nullptr, { 600, 360, 80, 80 }));
    events.pointerDown(1, kCentre);
    events.pointerMove(1, kCentre + glm::vec2(3, 0));
    EXPECT_EQ(heard, (Heard { "Knob down" })) << "below the drag threshold nothing moves";
    // Crosses the threshold, so this move gives both begin and the first drag; the next one gives
    // just the second drag.
    events.pointerMove(1, { 900, 400 });
    events.pointerMove(1, { 950, 420 });
    events.pointerUp(1, { 950, 420 });
    EXPECT_EQ(heard, (Heard { "Knob down", "Knob begin", "Knob drag", "Knob drag", "Knob up", "Knob end" }));
    EXPECT_EQ(last.delta, glm::vec2(0, 0));
    EXPECT_EQ(last.pressPosition, kCentre);
}

TEST_F(PointerRouting, AScrollViewTakingTheDragCancelsTheClickOfTheButtonUnderIt)
{
    GameObject& view = imageElement("List", nullptr, { 500, 200, 300, 400 });
    auto& scroll = view.addComponent<ScrollRect>();
    // On the screen the content runs from y = 200 - 400 = -200 up to 600, level with the top of
    // the view. The item runs from -200 + 500 = 300 up to 500, so kCentre presses it.
    GameObject& content = element("Content", &view, { 0, -400, 300, 800 });
    scroll.content = rectOf(content).refAs<RectTransform>();
    GameObject& item = imageElement("Situation3", &content, { 0, 500, 300, 200 });
    int clicks = 0;
    item.addComponent<Button>().onClick.addListener([&] { ++clicks; });

    tap(1, kCentre);
    EXPECT_EQ(clicks, 1);
    events.pointerDown(1, kCentre);
    // The content follows by 40, which puts the item at 340 to 540 with the release at 440 still
    // over it. The click is thus lost to the drag, not to leaving the button.
    events.pointerMove(1, kCentre + glm::vec2(0, 40));
    events.pointerUp(1, kCentre + glm::vec2(0, 40));
    EXPECT_EQ(clicks, 1) << "the drag scrolled the list instead";
    EXPECT_NEAR(rectOf(content).worldRect().y, -200.0f + 40.0f, 0.01f);
}

TEST_F(PointerRouting, SeveralPointersAreHeldAtOnce)
{
    listen(imageElement("Left", nullptr, { 0, 0, 100, 100 }));
    listen(imageElement("Right", nullptr, { 1000, 0, 100, 100 }));
    events.pointerDown(1, { 50, 50 });
    events.pointerDown(2, { 1050, 50 });
    EXPECT_EQ(events.heldPointerCount(), 2u);
    EXPECT_EQ(events.pressedObject(2)->name(), "Right");
    events.pointerUp(1, { 50, 50 });
    EXPECT_EQ(heard, (Heard { "Left down", "Right down", "Left up", "Left click" }));
    EXPECT_TRUE(events.isPointerHeld(2));
    events.pointerUp(2, { 1050, 50 });
    EXPECT_EQ(events.heldPointerCount(), 0u);
}

// The first four taps fall at 0, 0.2, 0.5 and 0.85 s. The third comes 0.3 s after the double tap,
// within the limit of 0.35 s, and would be double if a double tap could start another. The fourth
// comes 0.35 s after the third, so the limit itself still counts.
TEST_F(PointerRouting, ASecondPressWithinTheDoubleTapTimeIsADoubleTap)
{
    listen(imageElement("Wheel", nullptr, { 600, 360, 80, 80 }));
    listen(imageElement("Other", nullptr, { 0, 0, 80, 80 }));
    struct Step {
        double after;
        glm::vec2 at;
        bool doubleTap;
    } const steps[] = {
        { 0.0, kCentre, false },
        { 0.2, kCentre, true }, // 0.2 s after the first press
        { 0.3, kCentre, false }, // 0.5 s after the single press: the double tap did not renew it
        { 0.35, kCentre, true }, // exactly the double-tap time after the last single press
        { 0.1, { 40, 40 }, false }, // another object
    };
    int i = 0;
    for (auto const& s : steps) {
        SCOPED_TRACE(i++);
        runner.clock().advance(s.after);
        tap(1, s.at);
        EXPECT_EQ(last.doubleTap, s.doubleTap);
    }
}

TEST_F(PointerRouting, SliderFollowsThePointerAlongItsTrack)
{
    GameObject& o = imageElement("Lever", nullptr, { 100, 100, 40, 200 });
    auto& slider = o.addComponent<Slider>();
    slider.direction = SlideDirection::BottomToTop;
    float reported = -1;
    slider.onValueChanged.addListener([&](float v) { reported = v; });
    // The track runs from y = 100 to 300, so the press alone sets (150 - 100) / 200 = 0.25, before
    // any drag.
    events.pointerDown(1, { 120, 150 });
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
    events.pointerMove(1, { 120, 250 });
    events.pointerMove(1, { 120, 900 });
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_FLOAT_EQ(reported, 1.0f);
    events.pointerUp(1, { 120, 900 });
    slider.interactable = false;
    // The bottom of the track would set the value to 0 if the slider still answered.
    tap(1, { 120, 100 });
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(PointerRouting, DropdownOpensPicksAndCloses)
{
    GameObject& o = imageElement("Countries", nullptr, { 500, 500, 200, 40 });
    auto& dropdown = o.addComponent<Dropdown>();
    dropdown.addOptions({ "Spain", "France", "Portugal" });
    int picked = -1;
    dropdown.onValueChanged.addListener([&](int v) { picked = v; });

    tap(1, { 600, 520 });
    ASSERT_TRUE(dropdown.isExpanded());
    // Items are numbered from 0, so this is France. The lines are 40 high and hang from the lower
    // edge at 500, which puts the centre of the first at 480 and of the second at 440.
    GameObject* item = runtime.find("Item 1");
    ASSERT_NE(item, nullptr);
    glm::vec2 at = rectOf(*item).worldCenter();
    EXPECT_NEAR(at.y, 500.0f - 40.0f - 20.0f, 0.01f) << "the second line below the drop-down";
    tap(1, at);
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(dropdown.isExpanded());
    // Asked with no step of the runner after the pick, so the list has to stop taking presses as
    // soon as it closes.
    EXPECT_EQ(events.raycastUi(at), nullptr) << "the closed list no longer takes presses";

    tap(1, { 600, 520 });
    tap(1, { 10, 10 }); // elsewhere: the blocker closes the list, nothing is picked
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 1);
}

TEST_F(PointerRouting, HandlersMayReplaceThemselvesAndObjectsMayVanishMidPress)
{
    GameObject& key = imageElement("Key", nullptr, { 600, 360, 80, 80 });
    auto& handler = key.addComponent<PointerHandler>();
    std::string captured(64, 'x'); // big enough that a destroyed callback's state would be noticed
    // Goes on reading its captures after assigning over itself, so the running callback has to
    // stay alive until it returns, even though the handler already holds its successor.
    handler.onPointerDown = [&handler, &captured, this](PointerEventData const&) {
        handler.onPointerDown = [this](PointerEventData const&) { heard.push_back("second"); };
        heard.push_back("first " + captured.substr(0, 1));
    };
    handler.onPointerUp = [this](PointerEventData const&) { heard.push_back("up"); };
    tap(1, kCentre);
    tap(1, kCentre);
    EXPECT_EQ(heard, (Heard { "first x", "up", "second", "up" }));

    heard.clear();
    events.pointerDown(1, kCentre);
    // The key goes while pointer 1 still holds it. The later move and release have nobody to tell,
    // but the release must still free the pointer.
    runtime.destroy(key);
    runner.step();
    events.pointerMove(1, kCentre + glm::vec2(50, 0));
    events.pointerUp(1, kCentre);
    EXPECT_EQ(heard, (Heard { "second" }));
    EXPECT_FALSE(events.isPointerHeld(1));
}

TEST_F(PointerRouting, AHandlerThatThrowsEndsThereAndTheRestGoesOn)
{
    // A press whose save meets a full disk: logged, the listener told, the other handlers of the
    // object and the later events of the press still run, and nothing escapes to the caller.
    GameObject& panel = imageElement("Panel", nullptr, { 540, 300, 200, 200 });
    PointerHandler& failing = listen(panel);
    failing.onPointerDown = [](PointerEventData const&) { throw std::runtime_error("database or disk is full"); };
    auto& button = panel.addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    std::vector<std::string> told;
    setHandlerFailureListener([&](std::exception const& failure) { told.push_back(failure.what()); });
    TestSupport::LoggedErrors log;
    ASSERT_NO_THROW(tap(1, kCentre));
    // Cleared while told is alive: the listener is set through a free function, not owned by this
    // test, and refers to that local vector.
    setHandlerFailureListener({});
    EXPECT_EQ(told, std::vector<std::string> { "database or disk is full" });
    EXPECT_EQ(log.lines, std::vector<std::string> { "'Panel' failed to handle a press: database or disk is full" });
    // "Panel down" is absent because the throwing callback took the place of the one that records
    // it.
    EXPECT_EQ(heard, (Heard { "Panel up", "Panel click" }));
    EXPECT_EQ(clicks, 1);
}
