// A text under a scaled element (a zoomed lesson page) is drawn at the size it is shown: its letters
// grow with the scale, are rasterised at that size rather than stretched, and wrap within the
// scaled box, exactly as the same text set at the larger size in a box of the shown size.

#include "WindowFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

#include <cmath>

namespace {

constexpr glm::vec4 kBackground { 0.0f, 0.0f, 0.0f, 1.0f };
constexpr float kWidth0 = 400.0f;
constexpr float kSize0 = 20.0f;
constexpr char const* kParagraph = "Channel 16 is for <b>distress, urgency and safety</b> traffic and for calling; leave it for a "
                                   "working channel as soon as contact is made. El canal 16 es para el socorro.";

class TextScalePass : public WindowFixture {
protected:
    struct Ink {
        int left { -1 };
        int right { -1 };
        int top { -1 };
        int bottom { -1 };
        int pixels { 0 };
    };
    static Ink inkOf(Desktop::Picture const& p)
    {
        Ink ink;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (p.at(x, y).r > 60) {
                    ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = ink.top < 0 ? y : ink.top;
                    ink.bottom = y;
                    ++ink.pixels;
                }
        return ink;
    }
    // Two frames: the first asks for the faces of the sizes shown, the second draws with them.
    Desktop::Picture settled()
    {
        frame();
        return frame();
    }
};

}

TEST_F(TextScalePass, ScaledTextIsSetAtTheSizeShown)
{
    float const height0 = std::ceil(Engine::TextMetrics::measure({}, Engine::parseRichText(kParagraph, Engine::Colors::white, kSize0), kWidth0).y);
    Ink base;
    for (float s : { 1.0f, 1.7f, 2.4f }) {
        SCOPED_TRACE(s);
        Engine::Rect shown;
        open([&](Engine::Runtime& rt) {
            auto& cv = canvas(rt);
            image(cv, "Background", { 0, 0, kWidth, kHeight }, kBackground);
            auto& page = element(cv, "Page", { 40, 200, kWidth0, height0 });
            page.transform().setLocalScale(glm::vec3(s, s, s));
            auto& text = element(page, "Text", { 0, 0, kWidth0, height0 }).addComponent<Engine::Text>();
            text.text = kParagraph;
            text.fontSize = kSize0;
            shown = text.rectTransform()->worldRect();
        });
        Desktop::Picture zoomed = settled();
        keep(zoomed, "text-scale-" + std::to_string(static_cast<int>(s * 10)));
        Ink ink = inkOf(zoomed);
        ASSERT_GT(ink.pixels, 0);
        // Every line stays inside the box as shown (the page's column, scaled).
        EXPECT_GE(ink.left, static_cast<int>(shown.x) - 1);
        EXPECT_LE(ink.right, static_cast<int>(shown.x + shown.width) + 1);
        EXPECT_LE(ink.bottom, kHeight - static_cast<int>(shown.y) + 1);
        if (s == 1.0f) {
            base = ink;
        } else {
            // The letters grow with the scale: the block is s times as tall and as wide, its ink s² as much.
            EXPECT_NEAR(static_cast<float>(ink.bottom - ink.top) / static_cast<float>(base.bottom - base.top), s, 0.08f * s);
            EXPECT_NEAR(static_cast<float>(ink.right - ink.left) / static_cast<float>(base.right - base.left), s, 0.08f * s);
            EXPECT_NEAR(static_cast<float>(ink.pixels) / static_cast<float>(base.pixels), s * s, 0.15f * s * s);
        }

        // The same text set at s times the size in a box of the shown size, unscaled: the same picture.
        open([&](Engine::Runtime& rt) {
            auto& cv = canvas(rt);
            image(cv, "Background", { 0, 0, kWidth, kHeight }, kBackground);
            auto& text = element(cv, "Text", shown).addComponent<Engine::Text>();
            text.text = kParagraph;
            text.fontSize = kSize0 * s;
        });
        Desktop::Picture set = settled();
        int differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                differ += std::abs(static_cast<int>(zoomed.at(x, y).r) - static_cast<int>(set.at(x, y).r)) > 40;
        EXPECT_LT(differ, ink.pixels / 50) << "a stretched or differently laid-out text differs in most of its ink";
    }
}
