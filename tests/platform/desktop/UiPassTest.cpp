#include "WindowFixture.h"

#include "engine/core/Paths.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"

#include <SDL.h>

#include <unistd.h>
#include <vector>

namespace {

constexpr glm::vec4 kBackground { 0.1f, 0.15f, 0.3f, 1.0f };
constexpr glm::u8vec4 kBackground8 { 26, 38, 77, 255 };

// A radio-panel-like page: a background, a panel, a caption, a countdown bar half gone, a
// masked picture that overflows its frame, a red rich-text word and a button.
class UiPass : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
            return;
        open([this](Engine::Runtime& rt) {
            auto& c = canvas(rt);
            image(c, "Background", { 0, 0, kWidth, kHeight }, kBackground);
            image(c, "RedPanel", { 100, 500, 200, 100 }, { 1, 0, 0, 1 });
            auto& caption = element(c, "Caption", { 400, 500, 400, 100 }).addComponent<Engine::Text>();
            caption.text = "Canal 16";
            caption.font = "DejaVuSans";
            caption.fontSize = 48;
            caption.alignment = Engine::Alignment::MiddleCenter;
            auto& timer = image(c, "Timer", { 100, 300, 400, 40 }, { 1, 1, 0, 1 });
            timer.type = Engine::Image::Type::Filled;
            timer.setFillAmount(0.5f);
            auto& mask = element(c, "Mask", { 700, 250, 200, 100 });
            mask.addComponent<Engine::RectMask>();
            image(mask, "Overflow", { -100, -100, 400, 300 }, { 0, 1, 0, 1 });
            auto& warning = element(c, "Warning", { 100, 100, 300, 80 }).addComponent<Engine::Text>();
            warning.text = "<b><color=#ff0000>ROJO</color></b>";
            warning.fontSize = 48;
            auto& wrapped = element(c, "Wrapped", { 1000, 60, 120, 320 }).addComponent<Engine::Text>();
            wrapped.text = "uno dos tres cuatro cinco";
            wrapped.fontSize = 24;
            auto& corner = element(c, "Corner", { 900, 400, 300, 100 }).addComponent<Engine::Text>();
            corner.text = "Fin";
            corner.fontSize = 30;
            corner.alignment = Engine::Alignment::LowerRight;
            auto& send = image(c, "Send", { 900, 550, 200, 100 }, { 0.2f, 0.4f, 1, 1 });
            send.gameObject().addComponent<Engine::Button>().onClick.addListener([this] { ++clicks; });
        });
    }

    // A canvas rectangle (y up) as a window rectangle (y down), inset by `inset` pixels.
    static int count(Desktop::Picture const& p, Engine::Rect r, std::function<bool(glm::u8vec4)> const& test, int inset = 2)
    {
        return countPixels(p, static_cast<int>(r.x) + inset, kHeight - static_cast<int>(r.y + r.height) + inset,
            static_cast<int>(r.width) - 2 * inset, static_cast<int>(r.height) - 2 * inset, test);
    }
    static int area(Engine::Rect r, int inset = 2) { return (static_cast<int>(r.width) - 2 * inset) * (static_cast<int>(r.height) - 2 * inset); }

    int clicks { 0 };
};

TEST_F(UiPass, PaintsElementsWhereTheLayoutPutsThem)
{
    Desktop::Picture p = frame();
    keep(p, "ui-pass");
    ASSERT_EQ(p.width, kWidth);
    ASSERT_EQ(p.height, kHeight);
    auto background = [](glm::u8vec4 c) { return near(c, kBackground8); };
    auto red = [](glm::u8vec4 c) { return near(c, { 255, 0, 0, 255 }); };
    auto notBackground = [&](glm::u8vec4 c) { return !background(c); };

    struct Case {
        char const* what;
        Engine::Rect rect;
        std::function<bool(glm::u8vec4)> test;
        int atLeast;
    };
    Case const cases[] = {
        { "open background", { 20, 700, 60, 60 }, background, area({ 20, 700, 60, 60 }) },
        { "red panel, every pixel", { 100, 500, 200, 100 }, red, area({ 100, 500, 200, 100 }) },
        { "around the red panel, none", { 100, 460, 200, 36 }, red, 0 },
        { "countdown bar, visible half", { 100, 300, 200, 40 }, [](glm::u8vec4 c) { return near(c, { 255, 255, 0, 255 }); }, area({ 100, 300, 200, 40 }) },
        { "countdown bar, emptied half", { 300, 300, 200, 40 }, background, area({ 300, 300, 200, 40 }) },
        { "masked picture inside its frame", { 700, 250, 200, 100 }, [](glm::u8vec4 c) { return near(c, { 0, 255, 0, 255 }); }, area({ 700, 250, 200, 100 }) },
        { "masked picture beyond its frame", { 600, 150, 96, 300 }, background, area({ 600, 150, 96, 300 }) },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        int n = count(p, c.rect, c.test);
        if (c.atLeast == 0)
            EXPECT_EQ(n, 0);
        else
            EXPECT_GE(n, c.atLeast);
    }

    // The caption: ink inside its rectangle, centred, and none outside it.
    int ink = count(p, { 400, 500, 400, 100 }, notBackground, 0);
    EXPECT_GT(ink, 400);
    EXPECT_GT(count(p, { 500, 500, 200, 100 }, notBackground, 0), ink / 2) << "centred text has most ink in the middle";
    EXPECT_EQ(count(p, { 400, 420, 400, 76 }, notBackground, 0), 0);
    // Words wrap at the rectangle's width: several lines of ink, none past its right edge.
    int lines = 0;
    bool inLine = false;
    for (int y = kHeight - 380; y < kHeight - 60; ++y) {
        bool inked = countPixels(p, 1000, y, 120, 1, notBackground) > 0;
        lines += inked && !inLine;
        inLine = inked;
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(count(p, { 1121, 60, 150, 320 }, notBackground, 0), 0);
    // Lower-right alignment puts the word in the rectangle's lower-right corner.
    EXPECT_GT(count(p, { 1050, 400, 150, 50 }, notBackground, 0), 50);
    EXPECT_EQ(count(p, { 900, 400, 150, 100 }, notBackground, 0), 0);
    EXPECT_EQ(count(p, { 900, 455, 300, 45 }, notBackground, 0), 0);
    // The rich-text word is drawn in its span's colour.
    EXPECT_GT(count(p, { 100, 100, 300, 80 }, red, 0), 200);
}

// The pass keeps what each canvas's tree holds until the tree changes: after every kind of
// change of the tree (an element added, moved among its siblings or under another parent, a
// picture switched off and on, an element destroyed) the next frame shows the tree as it is.
TEST_F(UiPass, PaintsTheTreeAsItIsAfterEveryChangeOfItsStructure)
{
    Engine::GameObject& root = *runtime.find("Canvas");
    Engine::GameObject& panel = *root.findChild("RedPanel");
    Engine::Rect const at { 100, 500, 200, 100 };
    Engine::GameObject& off = element(root, "Off", { 0, 0, kWidth, kHeight });
    off.setActive(false);
    Engine::Image* cover = nullptr;
    auto red = [](glm::u8vec4 c) { return near(c, { 255, 0, 0, 255 }); };
    auto green = [](glm::u8vec4 c) { return near(c, { 0, 255, 0, 255 }); };
    auto background = [](glm::u8vec4 c) { return near(c, kBackground8); };
    struct Change {
        char const* what;
        std::function<void()> apply;
        std::function<bool(glm::u8vec4)> shows;
    } const changes[] = {
        { "nothing yet", [] {}, red },
        { "a picture added over the panel", [&] { cover = &image(root, "Cover", at, { 0, 1, 0, 1 }); }, green },
        { "moved under the panel", [&] { cover->gameObject().setSiblingIndex(panel.siblingIndex()); }, red },
        { "the panel's picture switched off", [&] { panel.getComponent<Engine::Image>()->setEnabled(false); }, green },
        { "the cover moved under a switched-off parent", [&] { cover->gameObject().setParent(&off); }, background },
        { "the panel's picture switched on", [&] { panel.getComponent<Engine::Image>()->setEnabled(true); }, red },
        { "the parent switched on", [&] { off.setActive(true); }, green },
        { "the cover destroyed", [&] { runtime.destroy(cover->gameObject()); }, red },
        { "the panel destroyed", [&] { runtime.destroy(panel); }, background },
    };
    for (auto const& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        EXPECT_EQ(count(frame(), at, change.shows), area(at));
    }
}

TEST_F(UiPass, MouseClickOnAButtonReachesItsHandler)
{
    frame();
    // The button covers canvas x 900..1100, y 550..650: window pixels x 900..1100, y 150..250.
    pushMouse(SDL_MOUSEBUTTONDOWN, 1000, 200);
    pushMouse(SDL_MOUSEBUTTONUP, 1002, 201);
    frame();
    EXPECT_EQ(clicks, 1);

    // A press that slides off the button before release is no click.
    pushMouse(SDL_MOUSEBUTTONDOWN, 1000, 200);
    pushMouse(SDL_MOUSEBUTTONUP, 40, 40);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPass, MouseDragReachesTheDraggedElement)
{
    // The red panel (window x 100..300, y 200..300) takes drags, the way the radio's knobs do.
    auto& handler = runtime.find("RedPanel")->addComponent<Engine::PointerHandler>();
    glm::vec2 dragged(0.0f);
    int began = 0, ended = 0;
    handler.onBeginDrag = [&](Engine::PointerEventData const&) { ++began; };
    handler.onDrag = [&](Engine::PointerEventData const& e) { dragged += e.delta; };
    handler.onEndDrag = [&](Engine::PointerEventData const&) { ++ended; };
    frame();
    pushMouse(SDL_MOUSEBUTTONDOWN, 200, 250);
    for (int step = 1; step <= 4; ++step) {
        SDL_Event e {};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(app->window());
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = 200 + 10 * step;
        e.motion.y = 250 - 5 * step;
        SDL_PushEvent(&e);
    }
    pushMouse(SDL_MOUSEBUTTONUP, 240, 230);
    frame();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    // 40 pixels right and 20 up the window: screen points count y upwards.
    EXPECT_NEAR(dragged.x, 40.0f, 0.5f);
    EXPECT_NEAR(dragged.y, 20.0f, 0.5f);
}

TEST_F(UiPass, MouseWheelScrollsWhatLiesUnderThePointer)
{
    // The red panel (window x 100..300, y 200..300) takes the wheel, the way a scroll view does.
    auto& handler = runtime.find("RedPanel")->addComponent<Engine::PointerHandler>();
    std::vector<glm::vec2> turns;
    handler.onScroll = [&](Engine::PointerEventData const& e) { turns.push_back(e.scrollDelta); };
    frame();
    auto wheel = [&](int x, int y, float dx, float dy, Uint32 direction) {
        SDL_Event e {};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(app->window());
        e.wheel.direction = direction;
        e.wheel.x = static_cast<Sint32>(dx);
        e.wheel.y = static_cast<Sint32>(dy);
        e.wheel.preciseX = dx;
        e.wheel.preciseY = dy;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        SDL_PushEvent(&e);
        frame();
    };
    wheel(200, 250, 0, -2, SDL_MOUSEWHEEL_NORMAL);
    wheel(200, 250, 0, 0.25f, SDL_MOUSEWHEEL_NORMAL);
    // "Natural scrolling" reports the turn flipped; the panel learns the wheel's own turn.
    wheel(200, 250, 0, 1, SDL_MOUSEWHEEL_FLIPPED);
    wheel(200, 250, 3, 0, SDL_MOUSEWHEEL_NORMAL);
    // Shift with the vertical wheel scrolls sideways: rolled down, to the right.
    SDL_SetModState(KMOD_LSHIFT);
    wheel(200, 250, 0, -1, SDL_MOUSEWHEEL_NORMAL);
    SDL_SetModState(KMOD_NONE);
    // Off the panel the wheel reaches nothing.
    wheel(40, 40, 0, -1, SDL_MOUSEWHEEL_NORMAL);
    std::vector<glm::vec2> const expected { { 0, -2 }, { 0, 0.25f }, { 0, -1 }, { 3, 0 }, { 1, 0 } };
    ASSERT_EQ(turns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(turns[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(turns[i].y, expected[i].y);
    }
}

TEST_F(UiPass, FingerTapOnAButtonReachesItsHandler)
{
    frame();
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e {};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    };
    // One finger rests on the background while another taps the button (window 1000, 200).
    finger(SDL_FINGERDOWN, 7, 0.05f, 0.05f);
    finger(SDL_FINGERDOWN, 9, 1000.0f / kWidth, 200.0f / kHeight);
    frame();
    EXPECT_EQ(Engine::EventSystem::of(runtime).heldPointerCount(), 2u);
    finger(SDL_FINGERUP, 9, 1000.0f / kWidth, 200.0f / kHeight);
    frame();
    EXPECT_EQ(clicks, 1);
    finger(SDL_FINGERUP, 7, 0.05f, 0.05f);
    frame();
    EXPECT_EQ(Engine::EventSystem::of(runtime).heldPointerCount(), 0u);
}

TEST_F(UiPass, ResizedWindowScalesTheCanvas)
{
    SDL_SetWindowSize(app->window(), 640, 400);
    Desktop::Picture p = frame();
    for (int i = 0; i < 20 && p.width != 640; ++i) {
        SDL_Delay(10);
        p = frame();
    }
    ASSERT_EQ(p.width, 640);
    ASSERT_EQ(p.height, 400);
    // The red panel (canvas 100..300 x 500..600) is now at half the size: window x 50..150, y 100..150.
    EXPECT_TRUE(near(p.at(100, 125), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(p.at(160, 125), kBackground8));
    // And the button is still pressed where it is drawn.
    pushMouse(SDL_MOUSEBUTTONDOWN, 500, 100);
    pushMouse(SDL_MOUSEBUTTONUP, 500, 100);
    frame();
    EXPECT_EQ(clicks, 1);
}

// Pictures from the resource folder: a flag red above and blue below, shown whole and as a
// half-filled bar, keeps its way up and its tint.
class SpritePass : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
            return;
        sprites.emplace("vhf-sprites");
        sprites->save("Flag", 4, 4, [](int, int y) { return y < 2 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 0, 255, 255); });
        sprites->use();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        sprites.reset();
    }
    std::optional<SpriteFolder> sprites;
};

TEST_F(SpritePass, SpritesShowTheRightWayUpTintedAndFilled)
{
    open([](Engine::Runtime& rt) {
        auto& c = canvas(rt);
        image(c, "Flag", { 100, 200, 400, 400 }, { 1, 1, 1, 1 }).sprite = "Sprites/Flag";
        image(c, "Tinted", { 600, 200, 200, 400 }, { 0, 1, 1, 1 }).sprite = "Sprites/Flag";
        auto& bar = image(c, "Bar", { 900, 200, 200, 400 }, { 1, 1, 1, 1 });
        bar.sprite = "Sprites/Flag";
        bar.type = Engine::Image::Type::Filled;
        bar.setFillAmount(0.5f);
    });
    Desktop::Picture p = frame();
    keep(p, "sprites");
    // Canvas y 400..600 is window y 200..400 (the red top), canvas y 200..400 window y 400..600.
    struct Case {
        char const* what;
        int x, y;
        glm::u8vec4 colour;
    } const cases[] = {
        { "flag, top", 300, 250, { 255, 0, 0, 255 } },
        { "flag, bottom", 300, 550, { 0, 0, 255, 255 } },
        { "tinted cyan: red goes dark", 700, 250, { 0, 0, 0, 255 } },
        { "tinted cyan: blue stays", 700, 550, { 0, 0, 255, 255 } },
        { "bar, filled half keeps the picture", 950, 250, { 255, 0, 0, 255 } },
        { "bar, emptied half", 1050, 250, { 0, 0, 0, 255 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        glm::ivec4 got(p.at(c.x, c.y));
        EXPECT_TRUE(near(p.at(c.x, c.y), c.colour)) << got.r << ' ' << got.g << ' ' << got.b;
    }
}

}
