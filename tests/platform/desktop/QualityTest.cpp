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
#include <iterator>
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

// A picture of single-pixel red and blue squares, shown a hundred times enlarged by the UI: each
// square shows pure at every quality (one level down every texel would be the mean of four
// squares). The limit is the 3D pass's: the UI's captions and keys stay sharp at Low.
TEST_F(QualityPass, TextureLimitLeavesTheUisSpritesAtTheirFullSize)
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
        { 1, { 0, 0, 255, 255 }, { 255, 0, 0, 255 } },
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
        + (folder / "plotter.script").string() + " 2>&1";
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

namespace {

// A run of the trainer in a window at a graphics quality: the radio's close view with the DSC
// menu open, then the plotter's with its chart, as greyscale pictures.
struct CloseViews {
    std::vector<unsigned char> radio, plotter;
    // What the run printed, kept when it failed or wrote no picture.
    std::string output;
};

CloseViews closeViewsAt(char const* quality)
{
    auto folder = std::filesystem::temp_directory_path() / ("vhf-close-views-" + std::string(quality) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "views.script") << "scene MainMenu\nwait 3\nclick ConfButton\nclick " << quality << "Button\n"
                                           << "scenario -1\nclick BackToSimulationButton\nclick KeyPOWERONOFF\nclick GPSKeyPOWER\nwait 5.5\n"
                                           << "view 2\nwait 0.5\nclick KeyDSCMENU\nwait 0.5\nscreenshot " << (folder / "radio.png").string() << "\n"
                                           << "view 1\nwait 0.5\nscreenshot " << (folder / "plotter.png").string() << "\n";
    std::string command = "VHF_TRAINER_DATA=" + folder.string() + " " VHF_BINARY_DIR "/apps/vhf-trainer/vhf-trainer --window --script "
        + (folder / "views.script").string() + " >" + (folder / "run.log").string() + " 2>&1";
    int status = std::system(command.c_str());
    CloseViews views;
    auto keepOutput = [&] {
        std::ifstream log(folder / "run.log");
        views.output = std::string(quality) + " (status " + std::to_string(status) + "):\n"
            + std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    };
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        keepOutput();
        return views;
    }
    auto load = [](std::filesystem::path const& file) {
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 1);
        std::vector<unsigned char> grey;
        if (pixels && w == 1280 && h == 800)
            grey.assign(pixels, pixels + static_cast<std::ptrdiff_t>(w) * h);
        stbi_image_free(pixels);
        return grey;
    };
    views.radio = load(folder / "radio.png");
    views.plotter = load(folder / "plotter.png");
    if (views.radio.empty() || views.plotter.empty())
        keepOutput();
    std::filesystem::remove_all(folder);
    return views;
}

// How sharp a part of a picture is: the mean difference of neighbouring pixels, across and down.
double sharpness(std::vector<unsigned char> const& grey, int x0, int y0, int x1, int y1)
{
    double sum = 0.0;
    long count = 0;
    for (int y = y0; y + 1 < y1; ++y)
        for (int x = x0; x + 1 < x1; ++x) {
            int at = grey[static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)];
            sum += std::abs(grey[static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x) + 1] - at);
            sum += std::abs(grey[static_cast<std::size_t>(y + 1) * 1280 + static_cast<std::size_t>(x)] - at);
            count += 2;
        }
    return count ? sum / static_cast<double>(count) : 0.0;
}

}

// At Low, which halves the sea's picture, the radio's keys and display and the plotter's chart
// (the ships' names) and data strip read as sharp in their close views as at High.
TEST(DesktopQuality, AtLowTheDevicesCloseViewsAreAsSharpAsAtHigh)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why))
        GTEST_SKIP() << why;
    CloseViews low = closeViewsAt("Low"), high = closeViewsAt("High");
    ASSERT_FALSE(low.radio.empty() || low.plotter.empty() || high.radio.empty() || high.plotter.empty()) << "the runs wrote their screenshots\n"
                                                                                                         << low.output << high.output;
    struct Part {
        char const* what;
        bool radio;
        int x0, y0, x1, y1;
    } const parts[] = {
        { "the radio's keys", true, 798, 337, 1028, 472 },
        { "the radio's display, the DSC menu on it", true, 429, 294, 781, 493 },
        { "the plotter's chart, the ships' names on it", false, 305, 155, 800, 585 },
        { "the plotter's data strip", false, 305, 585, 800, 641 },
    };
    for (Part const& part : parts) {
        SCOPED_TRACE(part.what);
        double atLow = sharpness(part.radio ? low.radio : low.plotter, part.x0, part.y0, part.x1, part.y1);
        double atHigh = sharpness(part.radio ? high.radio : high.plotter, part.x0, part.y0, part.x1, part.y1);
        ASSERT_GT(atHigh, 0.5) << "something is drawn there";
        EXPECT_GE(atLow / atHigh, 0.9) << "Low " << atLow << ", High " << atHigh;
    }
}
