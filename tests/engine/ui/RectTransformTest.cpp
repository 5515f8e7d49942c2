#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Image.h"

using namespace Engine;

namespace {

struct AnchorCase {
    char const* name;
    glm::vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    Rect expected;
};

class RectLayout : public UiFixture { };

}

TEST_F(RectLayout, PlacesByAnchorsOffsetsAndPivot)
{
    AnchorCase const cases[] = {
        { "stretched over the canvas", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { 0, 0 }, { 0, 0, 1280, 800 } },
        { "centred point, fixed size", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { -50, -25 }, { 50, 25 }, { 590, 375, 100, 50 } },
        { "span inset by offsets", { 0.25f, 0.5f }, { 0.75f, 1 }, { 0.5f, 0.5f }, { 10, 20 }, { -10, -20 }, { 330, 420, 620, 360 } },
        { "upper-right corner, pivot there", { 1, 1 }, { 1, 1 }, { 1, 1 }, { -105, -45 }, { -5, -5 }, { 1175, 755, 100, 40 } },
        { "lower edge strip", { 0, 0 }, { 1, 0 }, { 0.5f, 0 }, { 0, 0 }, { 0, 30 }, { 0, 0, 1280, 30 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = canvasObject->createChild(c.name);
        auto& rt = o.addComponent<RectTransform>();
        rt.pivot = c.pivot;
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setOffsetMin(c.offsetMin);
        rt.setOffsetMax(c.offsetMax);
        expectRect(rt.worldRect(), c.expected);
        EXPECT_NEAR(rt.offsetMin().x, c.offsetMin.x, 0.01f);
        EXPECT_NEAR(rt.offsetMax().y, c.offsetMax.y, 0.01f);
    }
}

TEST_F(RectLayout, OffsetSetterKeepsTheOtherCorner)
{
    GameObject& o = element("panel", nullptr, { 100, 200, 300, 150 });
    auto& rt = rectOf(o);
    rt.pivot = { 0.2f, 0.7f };
    rt.anchoredPosition = rt.anchoredPosition + glm::vec2(60, 105); // the same rect with the new pivot
    Rect before = rt.worldRect();
    rt.setOffsetMin(rt.offsetMin() + glm::vec2(20, 10));
    expectRect(rt.worldRect(), { before.x + 20, before.y + 10, before.width - 20, before.height - 10 });
}

TEST_F(RectLayout, NestsInsideItsParentRect)
{
    GameObject& display = element("display", nullptr, { 100, 100, 400, 200 });
    GameObject& plain = display.createChild("group without a rect");
    GameObject& option = plain.createChild("option");
    auto& rt = option.addComponent<RectTransform>();
    rt.setAnchors({ 0.5f, 0 }, { 1, 0.5f });
    rt.sizeDelta = glm::vec2(0);
    expectRect(rt.worldRect(), { 300, 100, 200, 100 });
    EXPECT_EQ(rt.parentRect(), &rectOf(display));
    EXPECT_EQ(rt.canvas(), canvas);

    // A canvas object without a rect of its own still gives its children the whole canvas.
    GameObject& bare = runtime.createObject("BareCanvas");
    bare.addComponent<Canvas>();
    auto& strip = bare.createChild("TopBar").addComponent<RectTransform>();
    strip.setAnchors({ 0, 1 }, { 1, 1 });
    strip.pivot = { 0.5f, 1 };
    strip.sizeDelta = { 0, 50 };
    Canvas::setScreenSize({ 1600, 800 });
    Rect bar = strip.worldRect();
    EXPECT_NEAR(bar.width, bare.getComponent<Canvas>()->size().x, 0.01f);
    EXPECT_NEAR(bar.max().y, 800.0f / bare.getComponent<Canvas>()->scaleFactor(), 0.01f);
}

// The radio's menu pointer is placed by copying an option's anchors into a strip just left of it.
TEST_F(RectLayout, AnchorWritesPlaceAMenuPointerBesideAnOption)
{
    GameObject& display = element("display", nullptr, { 100, 100, 400, 200 });
    GameObject& option = display.createChild("option");
    auto& opt = option.addComponent<RectTransform>();
    opt.setAnchors({ 0.3f, 0.4f }, { 0.9f, 0.5f });
    opt.sizeDelta = glm::vec2(0);
    GameObject& pointer = display.createChild("pointer");
    auto& ptr = pointer.addComponent<RectTransform>();
    ptr.anchoredPosition = { 37, -12 };
    ptr.sizeDelta = { 8, 8 };

    ptr.anchorMax = { opt.anchorMin.x, opt.anchorMax.y };
    ptr.anchorMin = { opt.anchorMin.x - 0.05f, opt.anchorMin.y };
    ptr.setOffsetMin(glm::vec2(0));
    ptr.setOffsetMax(glm::vec2(0));

    Rect p = ptr.worldRect();
    Rect o = opt.worldRect();
    expectRect(p, { 200, 180, 20, 20 });
    EXPECT_NEAR(p.max().x, o.min().x, 0.01f);
    EXPECT_NEAR(p.height, o.height, 0.01f);
}

TEST_F(RectLayout, CanvasScalesToTheReportedScreen)
{
    GameObject& corner = element("corner", nullptr, { 1180, 700, 100, 100 });
    auto& rt = rectOf(corner);
    struct Case {
        glm::vec2 screen;
        float scale;
    } const cases[] = { { { 1280, 800 }, 1.0f }, { { 2560, 1600 }, 2.0f }, { { 1280, 720 }, std::sqrt(0.9f) } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.screen.y);
        Canvas::setScreenSize(c.screen);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->size().x * c.scale, c.screen.x, 0.01f);
        EXPECT_NEAR(canvas->size().y * c.scale, c.screen.y, 0.01f);
        // The whole canvas follows the screen; a fixed-size element keeps its canvas size.
        EXPECT_NEAR(rectOf(*canvasObject).worldRect().width, canvas->size().x, 0.01f);
        EXPECT_NEAR(rt.worldRect().width, 100.0f, 0.01f);
        EXPECT_NEAR(rt.screenPosition().x, 1180.0f * c.scale, 0.01f);
    }
    // A canvas drawn into a texture keeps its reference size whatever the window.
    canvas->targetTexture = "RadioDisplay";
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(canvas->size(), canvas->referenceResolution);
}

TEST_F(RectLayout, TurnsAndScalesAboutItsPivot)
{
    GameObject& wheel = canvasObject->createChild("wheel");
    auto& rt = wheel.addComponent<RectTransform>();
    rt.sizeDelta = { 100, 100 };
    wheel.transform().setLocalEulerAngles({ 0, 0, 45 });
    EXPECT_NEAR(rt.worldRect().width, 100.0f * std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR(rt.worldRotationDegrees(), 45.0f, 0.01f);
    EXPECT_TRUE(rt.containsCanvasPoint({ 700, 400 })); // a tip of the turned square
    EXPECT_FALSE(rt.containsCanvasPoint({ 685, 445 })); // a corner the unturned square would cover
    EXPECT_NEAR(rt.position().x, 640.0f, 0.01f);

    wheel.transform().setLocalEulerAngles({ 0, 0, 0 });
    wheel.transform().setLocalScale({ 2, 2, 1 });
    expectRect(rt.worldRect(), { 540, 300, 200, 200 });
    wheel.transform().setLocalScale({ 0, 0, 1 });
    EXPECT_FALSE(rt.containsCanvasPoint({ 640, 400 }));
}

TEST_F(RectLayout, ImageFillAmountIsClampedAndCutsTheDrawnPart)
{
    auto& bar = *imageElement("bar", nullptr, { 0, 0, 200, 20 }).getComponent<Image>();
    bar.type = Image::Type::Filled;
    struct Case {
        float set, expected, visibleWidth;
    } const cases[] = { { 0.25f, 0.25f, 50 }, { 1.5f, 1.0f, 200 }, { -1.0f, 0.0f, 0 }, { std::nanf(""), 0.0f, 0 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.set);
        bar.setFillAmount(c.set);
        EXPECT_FLOAT_EQ(bar.fillAmount(), c.expected);
        expectRect(bar.visibleLocalRect(), { 0, 0, c.visibleWidth, 20 });
    }
    bar.setFillAmount(0.25f);
    bar.fillOrigin = Image::FillOrigin::End;
    expectRect(bar.visibleLocalRect(), { 150, 0, 50, 20 });
}
