#include "WindowFixture.h"

#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/services/QualitySettings.h"
#include "platform/desktop/TextureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// At Low the sea scene is drawn at half the window's size, so the plotter's face is sampled
// from its canvas at well under a texel a pixel: thin grey captions drop to a few faint pixels on
// their keys. Each caption, in the plotter view of a run at Low, must still stand out from its key.
TEST(DesktopQuality, AtLowThePlotterKeyCaptionsStandOutFromTheirKeys)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why))
        GTEST_SKIP() << why;
    auto folder = std::filesystem::temp_directory_path() / ("vhf-plotter-keys-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto picture = folder / "plotter.png";
    std::ofstream(folder / "plotter.script") << "scene MainMenu\nwait 3\nclick ConfButton\nclick LowButton\n"
                                                "scenario -1\nclick BackToSimulationButton\nclick GPSKeyPOWER\nwait 5.2\n"
                                                "view 1\nwait 0.5\nscreenshot "
                                             << picture.string() << "\n";
    std::string command = "VHF_TRAINER_DATA=" + folder.string() + " " VHF_BINARY_DIR "/apps/vhf-trainer/vhf-trainer --window --script "
        + (folder / "plotter.script").string() + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(picture.c_str(), &w, &h, &n, 1);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(w, 1280);
    // The keys' faces in the plotter view, inset from their borders, by window pixel.
    struct Key {
        char const* caption;
        int x0, y0, x1, y1;
    };
    Key const keys[] = {
        { "PWR", 816, 160, 882, 195 },
        { "DIM", 900, 160, 966, 195 },
        { "ZOOM +", 816, 221, 882, 257 },
        { "ZOOM -", 900, 221, 966, 257 },
        { "FOLLOW", 858, 525, 924, 561 },
    };
    for (auto const& key : keys) {
        SCOPED_TRACE(key.caption);
        std::vector<int> grey;
        for (int y = key.y0; y < key.y1; ++y)
            for (int x = key.x0; x < key.x1; ++x)
                grey.push_back(pixels[y * w + x]);
        std::sort(grey.begin(), grey.end());
        int face = grey[grey.size() / 2];
        auto bright = std::count_if(grey.begin(), grey.end(), [face](int g) { return g >= face + 110; });
        // The letters: a good many pixels far brighter than the key around them.
        EXPECT_GE(bright, 40) << "key face " << face << ", brightest " << grey.back();
    }
    stbi_image_free(pixels);
    std::filesystem::remove_all(folder);
}
