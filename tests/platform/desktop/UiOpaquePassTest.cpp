#include "WindowFixture.h"

#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/services/QualitySettings.h"
#include "engine/ui/RectMask.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/UIRenderer.h"

#include <unistd.h>

namespace {

// Pictures as the menus have them: a full-bleed scene of uneven colour, a card with rounded
// corners (white, opaque inside, see-through at the corners and along a soft edge) and its
// shadow, all see-through, and a tile with a clear margin.
class OpaquePass : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
            return;
        sprites.emplace("vhf-opaque");
        save("Scene", 320, 200, [](int x, int y) {
            return glm::u8vec4(static_cast<unsigned char>(x * 255 / 319), static_cast<unsigned char>(y * 255 / 199), static_cast<unsigned char>((x * 7 + y * 13) % 256), 255);
        });
        save("Card", 96, 64, [](int x, int y) {
            // Corners cut on a radius of 10, a one-texel soft rim at half opacity.
            auto inside = [](int px, int py, int inset) {
                int cx = std::clamp(px, 10, 85), cy = std::clamp(py, 10, 53);
                int dx = px - cx, dy = py - cy;
                return dx * dx + dy * dy <= (10 - inset) * (10 - inset) && px >= inset && py >= inset && px < 96 - inset && py < 64 - inset;
            };
            unsigned char a = inside(x, y, 1) ? 255 : inside(x, y, 0) ? 128
                                                                      : 0;
            return glm::u8vec4(255, 255, 255, a);
        });
        // An opaque block with a clear margin: its opaque part borders on see-through texels all round.
        save("Tile", 40, 30, [](int x, int y) {
            bool margin = x < 3 || y < 3 || x >= 37 || y >= 27;
            return glm::u8vec4(200, 220, 240, margin ? 0 : 255);
        });
        save("Shadow", 112, 80, [](int x, int y) {
            int edge = std::min({ x, y, 111 - x, 79 - y });
            return glm::u8vec4(0, 0, 0, static_cast<unsigned char>(std::min(edge * 12, 160)));
        });
        sprites->use();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        sprites.reset();
    }
    void save(std::string const& name, int w, int h, std::function<glm::u8vec4(int, int)> const& texel) const { sprites->save(name, w, h, texel); }
    static Engine::Image& sprite(Engine::GameObject& parent, std::string name, Engine::Rect at, std::string const& file, glm::vec4 tint = { 1, 1, 1, 1 })
    {
        auto& img = image(parent, std::move(name), at, tint);
        img.sprite = "Sprites/" + file;
        return img;
    }
    std::optional<SpriteFolder> sprites;
};

// The same page drawn whole (every element blended and filtered, nothing left out) and as the
// pass draws it, with what opaque parts hide left out, opaque parts unblended and one-to-one
// pictures sampled from the nearest texel: the two pictures must not differ.
TEST_F(OpaquePass, LeavingOutHiddenPartsChangesNoPixel)
{
    open([](Engine::Runtime& rt) {
        auto& c = canvas(rt);
        image(c, "Backdrop", { 0, 0, kWidth, kHeight }, { 0.1f, 0.2f, 0.3f, 1 });
        // One to one, and enlarged two and a half times at a fraction of a pixel.
        sprite(c, "SceneExact", { 40, 440, 320, 200 }, "Scene");
        sprite(c, "SceneLarge", { 420.3f, 80.6f, 800, 500 }, "Scene");
        // Shadowed cards over them: one to one, then enlarged and tinted; a colour panel and a
        // see-through veil partly under the first.
        image(c, "Panel", { 60, 470, 200, 60 }, { 0.9f, 0.1f, 0.1f, 1 });
        image(c, "Veil", { 150, 520, 200, 90 }, { 0, 0, 0, 0.5f });
        sprite(c, "ShadowExact", { 92, 492, 112, 80 }, "Shadow");
        sprite(c, "CardExact", { 100, 500, 96, 64 }, "Card");
        sprite(c, "CardLarge", { 600.5f, 200.25f, 144, 96 }, "Card", { 0.95f, 0.8f, 0.4f, 1 });
        sprite(c, "TileLarge", { 800.7f, 450.2f, 92, 69 }, "Tile");
        // A card wholly over a colour panel, which needs no clearing at all.
        image(c, "Hidden", { 650, 205, 60, 30 }, { 0.1f, 0.9f, 0.1f, 1 });
        // A card clipped by a mask whose edges fall between pixels.
        auto& mask = element(c, "Mask", { 900.4f, 300.6f, 150.3f, 120.7f });
        mask.addComponent<Engine::RectMask>();
        sprite(mask, "CardMasked", { -20, -10, 192, 128 }, "Card");
        // Text under a card and a card turned a little over the large picture.
        auto& caption = element(c, "Caption", { 600, 180, 200, 60 }).addComponent<Engine::Text>();
        caption.text = "Canal 16";
        caption.fontSize = 30;
        sprite(c, "CardOver", { 640, 190, 96, 64 }, "Card", { 0.2f, 0.4f, 0.9f, 1 });
        sprite(c, "CardTurned", { 1000, 500, 96, 64 }, "Card").gameObject().transform().setLocalEulerAngles({ 0, 0, 15 });
    });
    auto& ui = app->ui();
    ui.setPaintEverything(true);
    Desktop::Picture whole = frame();
    double wholePixels = ui.stats().imagePixels;
    ui.setPaintEverything(false);
    Desktop::Picture lean = frame();
    keep(whole, "opaque-pass-whole");
    keep(lean, "opaque-pass-lean");
    ASSERT_EQ(whole.rgba.size(), lean.rgba.size());
    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i) {
        int d = std::abs(int(whole.rgba[i]) - int(lean.rgba[i]));
        differing += d > 1;
        worst = std::max(worst, d);
    }
    EXPECT_EQ(differing, 0) << "largest difference " << worst;
    // What the cards hide of the pictures under them was not sent to be shaded: the exact card's
    // opaque inside alone is some 5000 pixels.
    EXPECT_LT(ui.stats().imagePixels, wholePixels - 5000.0);
}

// A window whose lower elements (artwork over most of it) stay the same keeps them as one
// picture, painted again whenever one of them changes: after each kind of change the very next
// frame shows it, pixel for pixel as the whole drawing does, and once things settle the kept
// picture is used again.
TEST_F(OpaquePass, TheKeptLayerShowsEveryChangeAtOnce)
{
    Engine::Image *backdrop = nullptr, *scene = nullptr, *card = nullptr, *blinker = nullptr;
    Engine::Text* caption = nullptr;
    Engine::GameObject* tile = nullptr;
    open([&](Engine::Runtime& rt) {
        auto& c = canvas(rt);
        backdrop = &image(c, "Backdrop", { 0, 0, kWidth, kHeight }, { 0.1f, 0.2f, 0.3f, 1 });
        // Artwork over most of the window, enlarged at a fraction of a pixel.
        scene = &sprite(c, "Scene", { 140.3f, 50.6f, 1000, 700 }, "Scene");
        card = &sprite(c, "Card", { 100, 500, 96, 64 }, "Card");
        tile = &sprite(c, "Tile", { 800, 450, 92, 69 }, "Tile").gameObject();
        auto& text = element(c, "Caption", { 600, 180, 300, 60 }).addComponent<Engine::Text>();
        text.text = "Canal 16";
        text.fontSize = 30;
        caption = &text;
        // Changes every frame, above all the rest: never part of the kept picture.
        blinker = &image(c, "Blinker", { 20, 20, 40, 40 }, { 1, 0, 0, 1 });
    });
    auto& ui = app->ui();
    float lit = 0.0f;
    auto lean = [&](float blink) {
        lit = blink;
        blinker->color.g = lit;
        return frame();
    };
    auto whole = [&] {
        ui.setPaintEverything(true);
        Desktop::Picture picture = frame();
        ui.setPaintEverything(false);
        return picture;
    };
    auto differing = [](Desktop::Picture const& a, Desktop::Picture const& b) {
        int count = 0;
        for (std::size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
            count += std::abs(int(a.rgba[i]) - int(b.rgba[i])) > 1;
        return count;
    };
    // Frames until the kept picture is used again; enough of them to take in every element
    // under the blinker.
    auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            lean(1.0f - lit);
    };
    settle(12);
    EXPECT_EQ(ui.stats().layerElements, 4) << "the backdrop clears the kept picture; four elements over it";
    struct Change {
        char const* what;
        std::function<void()> apply;
    } const changes[] = {
        { "nothing", [] {} },
        { "the backdrop's colour", [&] { backdrop->color = { 0.3f, 0.2f, 0.1f, 1 }; } },
        { "a picture moved by a pixel", [&] { scene->rectTransform()->anchoredPosition += glm::vec2(1, 0); } },
        { "a card's tint", [&] { card->color = { 0.9f, 0.5f, 0.2f, 1 }; } },
        { "a caption's words", [&] { caption->text = "Canal 70"; } },
        { "a caption's colour", [&] { caption->color = { 1, 1, 0, 1 }; } },
        { "a picture's sprite", [&] { card->sprite = "Sprites/Tile"; } },
        { "an element switched off", [&] { tile->setActive(false); } },
        { "an element switched on", [&] { tile->setActive(true); } },
    };
    for (auto const& change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_GT(ui.stats().layerElements, 0);
        change.apply();
        Desktop::Picture next = lean(1.0f - lit);
        float shownLit = lit;
        Desktop::Picture reference = whole();
        EXPECT_EQ(differing(next, reference), 0) << "the frame of the change";
        // The kept picture painted again, then copied: the same once more.
        settle(3);
        Desktop::Picture kept = lean(shownLit);
        EXPECT_GT(ui.stats().layerElements, 0);
        EXPECT_FALSE(ui.stats().layerRepainted);
        EXPECT_EQ(differing(kept, reference), 0) << "the kept picture";
    }
    settle(12);
    EXPECT_EQ(ui.stats().layerElements, 4);
}

// A menu's artwork covering the window is kept as the window's layer at every quality: the
// lowest, which samples the 3D pass's textures a level down, leaves the UI's sprites whole, and a
// sprite the 3D pass uses as well, sampled a level down in the UI too, still covers the window.
TEST_F(OpaquePass, AMenusArtworkIsKeptAsTheLayerAtEveryQuality)
{
    struct Case {
        char const* what;
        int textureLimit;
        bool alsoAMaterial;
    } const cases[] = {
        { "High", 0, false },
        { "Low", 1, false },
        { "Low, a material's texture too", 1, true },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::QualitySettings::setMasterTextureLimit(c.textureLimit);
        Engine::Image* blinker = nullptr;
        open([&](Engine::Runtime& rt) {
            auto& canvasObject = canvas(rt);
            sprite(canvasObject, "Artwork", { 0, 0, kWidth, kHeight }, "Scene");
            blinker = &image(canvasObject, "Blinker", { 20, 20, 40, 40 }, { 1, 0, 0, 1 });
        });
        if (c.alsoAMaterial)
            app->textures().texture("Sprites/Scene", true);
        for (int i = 0; i < 12; ++i) {
            blinker->color.g = static_cast<float>(i % 2);
            frame();
        }
        EXPECT_EQ(app->textures().baseLevel("Sprites/Scene"), c.alsoAMaterial ? 1 : 0);
        EXPECT_EQ(app->ui().stats().layerElements, 1) << "the artwork in the layer, the blinker over it";
    }
    Engine::QualitySettings::reset();
}

// The opaque rectangle found in a sprite when it loads: the largest whose texels all let nothing
// through, from the bottom-left in texels (right and top exclusive).
TEST_F(OpaquePass, SpritesKnowTheirLargestOpaqueRectangle)
{
    save("Clear", 8, 8, [](int, int) { return glm::u8vec4(255, 255, 255, 0); });
    save("Solid", 8, 4, [](int, int) { return glm::u8vec4(0, 0, 0, 255); });
    // Opaque in the top five rows (top row first in the file) and a column down the left.
    save("Ell", 8, 8, [](int x, int y) { return glm::u8vec4(0, 0, 0, y < 5 || x == 0 ? 255 : 254); });
    struct Case {
        char const* name;
        glm::ivec4 core;
        bool opaque;
    } const cases[] = {
        { "Sprites/Clear", { 0, 0, 0, 0 }, false },
        { "Sprites/Solid", { 0, 0, 8, 4 }, true },
        { "Sprites/Ell", { 0, 3, 8, 8 }, false },
        { "Sprites/Card", { 6, 2, 90, 62 }, false },
    };
    auto& textures = app->textures();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(textures.texture(c.name), 0u);
        glm::ivec4 core = textures.opaqueCore(c.name);
        EXPECT_EQ(core, c.core) << core.x << ' ' << core.y << ' ' << core.z << ' ' << core.w;
        EXPECT_EQ(textures.isOpaque(c.name), c.opaque);
    }
}

}
