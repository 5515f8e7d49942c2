#include "WindowFixture.h"

#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/services/QualitySettings.h"
#include "platform/desktop/TextureCache.h"

#include <unistd.h>

namespace {

// The graphics quality as the menus set it, applied by the window between frames.
class QualityPass : public WindowFixture {
protected:
    void SetUp() override
    {
        Engine::QualitySettings::reset();
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        Engine::QualitySettings::reset();
        sprites.reset();
    }
    // A picture of single-pixel red and blue squares in the resource folder as "Sprites/Checker".
    void writeChecker()
    {
        sprites.emplace("vhf-quality");
        sprites->save("Checker", 4, 4, [](int x, int y) {
            unsigned char red = (x + y) % 2 == 0 ? 255 : 0;
            return glm::u8vec4(red, 0, static_cast<unsigned char>(255 - red), 255);
        });
        sprites->use();
    }
    std::optional<SpriteFolder> sprites;
};

// A white box turned about the view axis on black: its slanted edges either step from black to
// white or, smoothed, pass through greys.
TEST_F(QualityPass, AntiAliasingSmoothsTheEdgesOfMeshes)
{
    open([](Engine::Runtime& rt) {
        auto* cam = &rt.createObject("Main Camera").addComponent<Engine::Camera>();
        cam->clearSky = false;
        cam->clearColor = { 0, 0, 0, 1 };
        auto material = Engine::Material::make({ 1, 1, 1, 1 });
        material->unlit = true;
        auto& box = rt.createObject("Box");
        box.addComponent<Engine::MeshRenderer>(Engine::Mesh::box({ 2, 2, 2 }), material);
        box.transform().setPosition({ 0, 0, 10 });
        box.transform().setEulerAngles({ 0, 0, 20 });
    });
    auto blended = [](glm::u8vec4 pixel) { return pixel.r > 24 && pixel.r < 232; };
    struct Case {
        int samples;
        bool smooth;
    } const cases[] = { { 0, false }, { 4, true }, { 0, false } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.samples);
        Engine::QualitySettings::setAntiAliasing(c.samples);
        Desktop::Picture p = frame();
        keep(p, "anti-aliasing-" + std::to_string(c.samples));
        ASSERT_GT(p.at(kWidth / 2, kHeight / 2).r, 250) << "the box is drawn";
        int greys = countPixels(p, kWidth / 2 - 200, kHeight / 2 - 200, 400, 400, blended);
        if (c.smooth)
            EXPECT_GT(greys, 100);
        else
            EXPECT_EQ(greys, 0);
    }
}

// The same picture as a box's texture: the limit holds for materials too, and they take the
// anisotropic filtering (where the driver has it) as the setting switches it on and off.
TEST_F(QualityPass, MaterialTexturesFollowTheLimitAndAnisotropicFiltering)
{
    writeChecker();
    open([](Engine::Runtime& rt) {
        rt.createObject("Main Camera").addComponent<Engine::Camera>();
        auto material = Engine::Material::make({ 1, 1, 1, 1 });
        material->texture = "Sprites/Checker";
        auto& box = rt.createObject("Deck");
        box.addComponent<Engine::MeshRenderer>(Engine::Mesh::box({ 2, 2, 2 }), material);
        box.transform().setPosition({ 0, -1, 6 });
    });
    auto& textures = app->textures();
    struct Case {
        int limit;
        Engine::AnisotropicFiltering mode;
        float anisotropy;
    } const cases[] = {
        { 1, Engine::AnisotropicFiltering::Disable, 1.0f },
        { 0, Engine::AnisotropicFiltering::Enable, 16.0f },
        { 9, Engine::AnisotropicFiltering::ForceEnable, 16.0f },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.limit);
        Engine::QualitySettings::setMasterTextureLimit(c.limit);
        Engine::QualitySettings::setAnisotropicFiltering(c.mode);
        frame();
        // A limit beyond the picture's last level keeps that level (1 pixel), not an empty texture.
        EXPECT_EQ(textures.baseLevel("Sprites/Checker"), std::min(c.limit, 2));
        if (textures.maxAnisotropy() <= 0.0f)
            continue;
        GLfloat got = 0.0f;
        glBindTexture(GL_TEXTURE_2D, textures.texture("Sprites/Checker", true));
        glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &got);
        EXPECT_FLOAT_EQ(got, std::min(c.anisotropy, textures.maxAnisotropy()));
    }
}

// A picture of single-pixel red and blue squares, shown a hundred times enlarged: at full size
// each square shows pure; one level down every texel is the mean of four squares.
TEST_F(QualityPass, TextureLimitSamplesSpritesAtAFractionOfTheirSize)
{
    writeChecker();
    open([](Engine::Runtime& rt) {
        image(canvas(rt), "Checker", { 100, 100, 400, 400 }, { 1, 1, 1, 1 }).sprite = "Sprites/Checker";
    });
    // Window (150, 450) is the middle of a blue square of the first column; (250, 450) its red neighbour.
    struct Case {
        int limit;
        glm::u8vec4 left, right;
    } const cases[] = {
        { 0, { 0, 0, 255, 255 }, { 255, 0, 0, 255 } },
        { 1, { 128, 0, 128, 255 }, { 128, 0, 128, 255 } },
        { 0, { 0, 0, 255, 255 }, { 255, 0, 0, 255 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.limit);
        Engine::QualitySettings::setMasterTextureLimit(c.limit);
        Desktop::Picture p = frame();
        keep(p, "texture-limit-" + std::to_string(c.limit));
        glm::ivec4 left(p.at(150, 450)), right(p.at(250, 450));
        EXPECT_TRUE(near(p.at(150, 450), c.left, 8)) << left.r << ' ' << left.g << ' ' << left.b;
        EXPECT_TRUE(near(p.at(250, 450), c.right, 8)) << right.r << ' ' << right.g << ' ' << right.b;
    }
}

// An interactive window waits between frames only while the quality's vsync is on.
TEST(DesktopQuality, VsyncOffInTheQualitySettingsUncapsTheLoop)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why))
        GTEST_SKIP() << why;
    Engine::QualitySettings::reset();
    Engine::Runtime runtime;
    Desktop::WindowSettings settings;
    settings.hidden = true;
    settings.audio = false;
    Desktop::DesktopApp app(runtime, settings);
    for (int count : { 1, 0, 1 }) {
        Engine::QualitySettings::setVSyncCount(count);
        app.draw();
        EXPECT_EQ(app.framesPaced(), count > 0) << "vSyncCount " << count;
    }
    Engine::QualitySettings::reset();
}

// A window made for scripts and tests never waits, whatever the quality says.
TEST_F(QualityPass, AScriptedWindowIsNeverPaced)
{
    open([](Engine::Runtime&) {});
    Engine::QualitySettings::setVSyncCount(1);
    frame();
    EXPECT_FALSE(app->framesPaced());
}

}
