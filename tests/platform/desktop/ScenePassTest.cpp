#include "WindowFixture.h"

#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WaterSurface.h"
#include "engine/script/ScriptDriver.h"
#include "engine/services/Application.h"
#include "engine/services/QualitySettings.h"
#include "platform/desktop/DesktopMain.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/TextureCache.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A camera at the origin looking along +z under a two-colour sky, with a sun overhead.
class ScenePass : public WindowFixture {
protected:
    static Engine::GameObject& camera(Engine::Runtime& rt, std::string name = "Main Camera")
    {
        auto& o = rt.createObject(std::move(name));
        o.addComponent<Engine::Camera>();
        return o;
    }
    static void daylight(Engine::Runtime& rt)
    {
        auto& env = rt.createObject("Environment").addComponent<Engine::Environment>();
        env.sky = Engine::Material::make({ 0.5f, 0.5f, 0.5f, 1 });
        env.sky->setColor("_SkyTopColor", { 0, 0, 1, 1 });
        env.sky->setColor("_GroundColor", { 0, 0, 0, 1 });
        env.ambientColor = glm::vec3(1.0f);
        auto& sun = rt.createObject("Sun");
        sun.addComponent<Engine::Light>().intensity = 0.0f;
    }
    // The plotter's kind of chart camera: looking straight down from `at`, north up,
    // orthographic, clearing to blue, drawing into "Chart".
    static Engine::Camera& chartCamera(Engine::Runtime& rt, glm::ivec2 size, float orthographicSize, glm::vec3 at)
    {
        auto& o = camera(rt, "Chart Camera");
        auto* cam = o.getComponent<Engine::Camera>();
        cam->targetTexture = "Chart";
        cam->targetSize = size;
        cam->clearSky = false;
        cam->clearColor = { 0, 0, 1, 1 };
        cam->projection = Engine::Camera::Projection::Orthographic;
        cam->orthographicSize = orthographicSize;
        o.transform().setPosition(at);
        o.transform().setEulerAngles({ 90, 0, 0 });
        return *cam;
    }
    // A canvas of `resolution` drawn into the texture `texture`; the caller adds its images.
    static Engine::GameObject& textureCanvas(Engine::Runtime& rt, std::string name, glm::vec2 resolution, std::string texture)
    {
        auto& o = rt.createObject(std::move(name));
        auto& c = o.addComponent<Engine::Canvas>();
        c.referenceResolution = resolution;
        c.targetTexture = std::move(texture);
        o.addComponent<Engine::RectTransform>();
        return o;
    }
    // A mesh at `at` showing the texture `texture`, unlit, as a set's screen shows its picture.
    static Engine::GameObject& texturedMesh(Engine::Runtime& rt, std::string name, std::shared_ptr<Engine::Mesh> mesh, std::string texture, glm::vec3 at)
    {
        auto material = Engine::Material::make({ 1, 1, 1, 1 });
        material->texture = std::move(texture);
        material->unlit = true;
        auto& o = rt.createObject(std::move(name));
        o.addComponent<Engine::MeshRenderer>(std::move(mesh), material);
        o.transform().setPosition(at);
        return o;
    }
    // The radio's display: the canvas "Display" drawn into the texture of that name, 200 x 200.
    static Engine::GameObject& displayCanvas(Engine::Runtime& rt) { return textureCanvas(rt, "Display", { 200, 200 }, "Display"); }
    // The front of a set 3 m ahead showing the radio's display.
    static Engine::GameObject& displayFront(Engine::Runtime& rt) { return texturedMesh(rt, "Panel", Engine::Mesh::box({ 2, 2, 0.1f }), "Display", { 0, 0, 3 }); }
    // The radio's display, red over yellow, on the front of a set 3 m ahead. The two halves are
    // returned, upper first.
    static std::pair<Engine::Image*, Engine::Image*> displayPanel(Engine::Runtime& rt)
    {
        auto& display = displayCanvas(rt);
        Engine::Image& upper = image(display, "Upper", { 0, 100, 200, 100 }, { 1, 0, 0, 1 });
        Engine::Image& lower = image(display, "Lower", { 0, 0, 200, 100 }, { 1, 1, 0, 1 });
        displayFront(rt);
        return { &upper, &lower };
    }

    // Under daylight (full ambient light and no sun, so faces show their own colour exactly), a red
    // box 3 m to starboard and a green one 3 m to port, 10 m ahead.
    static void portAndStarboard(Engine::Runtime& rt)
    {
        camera(rt);
        daylight(rt);
        box(rt, "Starboard", { 3, 0, 10 }, { 1, 0, 0, 1 });
        box(rt, "Port", { -3, 0, 10 }, { 0, 1, 0, 1 });
    }
    static Engine::GameObject& box(Engine::Runtime& rt, std::string name, glm::vec3 at, glm::vec4 color)
    {
        auto& o = rt.createObject(std::move(name));
        o.addComponent<Engine::MeshRenderer>(Engine::Mesh::box({ 2, 2, 2 }), Engine::Material::make(color));
        o.transform().setPosition(at);
        return o;
    }
};

TEST_F(ScenePass, CameraShowsTheWorldTheRightWayRoundUnderItsSky)
{
    open(portAndStarboard);
    Desktop::Picture p = frame();
    keep(p, "scene-pass");
    int const midY = kHeight / 2;
    // +x is to the right of the picture, as the camera's own right axis.
    EXPECT_TRUE(near(p.at(kWidth / 2 + 230, midY), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(p.at(kWidth / 2 - 230, midY), { 0, 255, 0, 255 }));
    // The sky: horizon grey straight ahead between the boxes, bluer towards the top, darker below.
    glm::u8vec4 horizon = p.at(kWidth / 2, midY), top = p.at(kWidth / 2, 2), bottom = p.at(kWidth / 2, kHeight - 3);
    EXPECT_TRUE(near(horizon, { 128, 128, 128, 255 }, 12));
    EXPECT_GT(top.b, horizon.b);
    EXPECT_LT(top.r, horizon.r);
    EXPECT_LT(bottom.r, horizon.r);
}

// At the lowest quality the 3D picture is drawn at half the window's resolution and stretched over
// it: the same picture in the same places, to the window's edges.
TEST_F(ScenePass, LowQualityDrawsTheSamePictureAtHalfResolution)
{
    Engine::QualitySettings::setMasterTextureLimit(1);
    open(portAndStarboard);
    Desktop::Picture p = frame();
    Engine::QualitySettings::reset();
    keep(p, "scene-pass-low");
    int const midY = kHeight / 2;
    EXPECT_TRUE(near(p.at(kWidth / 2 + 230, midY), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(p.at(kWidth / 2 - 230, midY), { 0, 255, 0, 255 }));
    EXPECT_TRUE(near(p.at(kWidth / 2, midY), { 128, 128, 128, 255 }, 12));
    // The sky reaches the window's edges: its top corners blue, the horizon grey at both sides.
    for (glm::ivec2 at : { glm::ivec2(1, 1), glm::ivec2(kWidth - 2, 1) })
        EXPECT_GT(p.at(at.x, at.y).b, 100) << at.x << "," << at.y;
    for (glm::ivec2 at : { glm::ivec2(1, midY), glm::ivec2(kWidth - 2, midY) })
        EXPECT_TRUE(near(p.at(at.x, at.y), { 128, 128, 128, 255 }, 16)) << at.x << "," << at.y;
    EXPECT_GT(p.at(kWidth / 2, 2).b, p.at(kWidth / 2, midY).b);
}

// A graphics card draws the higher qualities at the window's resolution; the processor draws a
// picture with water shaded pixel by pixel at half of it, and the lowest quality halves any
// picture that shows the sea.
TEST(ScenePicture, OnlyASoftwareRendererDrawsTheHigherQualitiesReduced)
{
    struct Case {
        char const* renderer;
        bool software;
    } const cases[] = {
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        { "softpipe", true },
        { "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false },
        { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
        { "NVIDIA GeForce GTX 1060/PCIe/SSE2", false },
        { nullptr, false },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.renderer ? c.renderer : "(none)");
        EXPECT_EQ(Desktop::drawsInSoftware(c.renderer), c.software);
        Desktop::PictureScale higher = Desktop::pictureScaleFor(false, c.software);
        EXPECT_EQ(higher.screen < 1.0f, c.software);
        EXPECT_EQ(higher.smooth, c.software);
        EXPECT_EQ(higher.onlyWithDetailedWater, c.software);
        EXPECT_EQ(higher.targets, 1.0f) << "the plotter's chart keeps its size";
        Desktop::PictureScale low = Desktop::pictureScaleFor(true, c.software);
        EXPECT_EQ(low.screen, 0.5f);
        EXPECT_FALSE(low.smooth);
        EXPECT_TRUE(low.onlyWithDetailedWater) << "the close views keep the window's resolution";
        EXPECT_TRUE(low.simpleWaterCounts);
        EXPECT_EQ(low.targets, 0.5f);
    }
}

// In software, at the higher qualities, a picture showing the detailed water is drawn at half
// the window's resolution and stretched smooth: a box's edges blend into what lies behind, the
// water still reaches the window's corners. With the simple water, or with the detailed water
// hidden behind a wall (as the dashboard hides it in the radio's close view), the picture keeps
// the window's resolution, its edges sharp.
TEST_F(ScenePass, InSoftwareDetailedWaterIsDrawnReducedAndStretchedSmooth)
{
    if (!Desktop::drawsInSoftware(reinterpret_cast<char const*>(glGetString(GL_RENDERER))))
        GTEST_SKIP() << "a graphics card draws the higher qualities at the window's resolution";
    using Mode = Engine::WaterSurface::WaterMode;
    struct Case {
        Mode mode;
        bool hidden;
        bool smooth;
    };
    for (Case c : { Case { Mode::Reflective, false, true }, Case { Mode::Refractive, false, true }, Case { Mode::Simple, false, false },
             Case { Mode::Refractive, true, false } }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.hidden ? " hidden" : ""));
        open([c](Engine::Runtime& rt) {
            auto* cam = camera(rt).getComponent<Engine::Camera>();
            cam->clearSky = false;
            cam->clearColor = { 0, 0, 0, 1 };
            rt.createObject("Environment").addComponent<Engine::Environment>().ambientColor = glm::vec3(1.0f);
            auto white = Engine::Material::make({ 1, 1, 1, 1 });
            white->unlit = true;
            auto& box = rt.createObject("Box");
            box.addComponent<Engine::MeshRenderer>(Engine::Mesh::box({ 2, 2, 2 }), white);
            box.transform().setPosition({ 0, 2, 10 });
            box.transform().setEulerAngles({ 0, 0, 20 });
            // The sea 3 m below the eye, from under it to 200 m ahead.
            auto& sea = rt.createObject("Sea");
            sea.addComponent<Engine::MeshRenderer>(Engine::Mesh::plane(200, 200, 8), Engine::Material::make({ 0, 0, 1, 1 }));
            sea.addComponent<Engine::WaterSurface>().waterMode = c.mode;
            sea.transform().setPosition({ 0, -3, 100 });
            if (c.hidden) {
                // A dark wall 5 m ahead, from the horizon down.
                auto dark = Engine::Material::make({ 0, 0, 0, 1 });
                dark->unlit = true;
                auto& wall = rt.createObject("Wall");
                wall.addComponent<Engine::MeshRenderer>(Engine::Mesh::box({ 40, 6, 1 }), dark);
                wall.transform().setPosition({ 0, -3, 5 });
            }
        });
        // The second frame: what showed of the water is counted as it is drawn.
        frame();
        Desktop::Picture p = frame();
        keep(p, "software-water-" + std::to_string(static_cast<int>(c.mode)) + (c.hidden ? "-hidden" : ""));
        // The box stands some 140 pixels above the horizon, against the black clear colour.
        ASSERT_GT(p.at(kWidth / 2, kHeight / 2 - 140).r, 250) << "the box is drawn";
        if (!c.hidden) {
            for (glm::ivec2 at : { glm::ivec2(1, kHeight - 2), glm::ivec2(kWidth - 2, kHeight - 2), glm::ivec2(kWidth / 2, kHeight - 2) }) {
                EXPECT_GT(p.at(at.x, at.y).b, 40) << "water at " << at.x << "," << at.y;
            }
        }
        auto blended = [](glm::u8vec4 pixel) { return pixel.r > 24 && pixel.r < 232; };
        int greys = countPixels(p, kWidth / 2 - 200, 60, 400, kHeight / 2 - 80, blended);
        if (c.smooth)
            EXPECT_GT(greys, 100);
        else
            EXPECT_EQ(greys, 0);
    }
}

// At Low a picture showing the sea (its simple water) is drawn at half the window's resolution,
// and the plotter's chart at half its size with it; with the sea hidden behind a wall (the
// dashboard in the radio's and the plotter's close views) both keep their full size.
TEST_F(ScenePass, AtLowOnlyAPictureShowingTheSeaIsReducedAndItsChartWithIt)
{
    for (bool hidden : { false, true }) {
        SCOPED_TRACE(hidden ? "the sea hidden" : "the sea in view");
        Engine::QualitySettings::setMasterTextureLimit(1);
        open([hidden](Engine::Runtime& rt) {
            camera(rt);
            daylight(rt);
            chartCamera(rt, { 256, 256 }, 2, { 0, 10, 0 });
            auto& sea = rt.createObject("Sea");
            sea.addComponent<Engine::MeshRenderer>(Engine::Mesh::plane(200, 200, 8), Engine::Material::make({ 0, 0, 1, 1 }));
            sea.addComponent<Engine::WaterSurface>().waterMode = Engine::WaterSurface::WaterMode::Simple;
            sea.transform().setPosition({ 0, -3, 100 });
            if (hidden)
                box(rt, "Wall", { 0, 0, 5 }, { 0.2f, 0.2f, 0.2f, 1 }).transform().setLocalScale({ 40, 40, 1 });
        });
        // What showed of the sea is counted as it is drawn and read at the next frame, which
        // sizes the chart the frame after.
        for (int i = 0; i < 3; ++i)
            frame();
        EXPECT_EQ(app->scene().screenReduced(), !hidden);
        EXPECT_EQ(app->textures().size("Chart"), hidden ? glm::ivec2(256, 256) : glm::ivec2(128, 128));
    }
    Engine::QualitySettings::reset();
}

// What the trainee sees is what the pointer picks: a click on the box drawn on the right reaches
// the box that stands to the camera's right.
TEST_F(ScenePass, ClickOnA3DObjectReachesTheOneDrawnThere)
{
    int port = 0, starboard = 0;
    open([&](Engine::Runtime& rt) {
        camera(rt).setTag("MainCamera");
        daylight(rt);
        auto clickable = [&](Engine::GameObject& o, int& counter) {
            o.addComponent<Engine::BoxCollider>().size = glm::vec3(2.0f);
            o.addComponent<Engine::PointerHandler>().onPointerClick = [&counter](Engine::PointerEventData const&) { ++counter; };
        };
        clickable(box(rt, "Starboard", { 3, 0, 10 }, { 1, 0, 0, 1 }), starboard);
        clickable(box(rt, "Port", { -3, 0, 10 }, { 0, 1, 0, 1 }), port);
    });
    Desktop::Picture p = frame();
    ASSERT_TRUE(near(p.at(kWidth / 2 + 230, kHeight / 2), { 255, 0, 0, 255 }));
    pushMouse(SDL_MOUSEBUTTONDOWN, kWidth / 2 + 230, kHeight / 2);
    pushMouse(SDL_MOUSEBUTTONUP, kWidth / 2 + 230, kHeight / 2);
    frame();
    EXPECT_EQ(starboard, 1);
    EXPECT_EQ(port, 0);
}

TEST_F(ScenePass, SunLightsFacesTurnedTowardsIt)
{
    open([](Engine::Runtime& rt) {
        auto& cam = camera(rt);
        cam.transform().setPosition({ 0, 4, 0 });
        cam.transform().setEulerAngles({ 30, 0, 0 }); // looking down on the box's top and front
        auto& env = rt.createObject("Environment").addComponent<Engine::Environment>();
        env.ambientColor = glm::vec3(0.2f);
        auto& sun = rt.createObject("Sun");
        sun.addComponent<Engine::Light>().color = glm::vec3(1.0f);
        sun.transform().setEulerAngles({ 90, 0, 0 }); // shining straight down
        box(rt, "Box", { 0, 0, 8 }, { 1, 1, 1, 1 });
    });
    Desktop::Picture p = frame();
    keep(p, "sun");
    // The camera looks 30 degrees down at a box 8 m ahead and 4 m below it: its top shows above
    // the picture's centre, its front (facing the camera, edge-on to the sun) at the centre.
    int topFace = p.at(kWidth / 2, kHeight / 2 - 110).r;
    int frontFace = p.at(kWidth / 2, kHeight / 2).r;
    EXPECT_GT(topFace, 240) << "lit by sun and ambient";
    EXPECT_NEAR(frontFace, 51, 8) << "ambient only";
}

// Small untextured meshes are drawn together, placed and lit before the draw: each still shows
// the light, the emission and the place it has alone.
TEST_F(ScenePass, SmallMeshesDrawnTogetherKeepTheirOwnLightAndPlace)
{
    open([](Engine::Runtime& rt) {
        auto& cam = camera(rt);
        cam.transform().setPosition({ 0, 4, 0 });
        cam.transform().setEulerAngles({ 30, 0, 0 });
        auto& env = rt.createObject("Environment").addComponent<Engine::Environment>();
        env.ambientColor = glm::vec3(0.2f);
        auto& sun = rt.createObject("Sun");
        sun.addComponent<Engine::Light>().color = glm::vec3(1.0f);
        sun.transform().setEulerAngles({ 90, 0, 0 });
        box(rt, "Lit", { -3, 0, 8 }, { 1, 1, 1, 1 });
        box(rt, "Unlit", { 0, 0, 8 }, { 1, 0, 0, 1 }).getComponent<Engine::MeshRenderer>()->material->unlit = true;
        auto& glowing = box(rt, "Glowing", { 3, 0, 8 }, { 0, 0, 0, 1 });
        auto& material = *glowing.getComponent<Engine::MeshRenderer>()->material;
        material.emissionColor = { 0, 1, 0 };
        material.emissiveIntensity = 0.5f;
        // Turned a quarter round its vertical axis and lifted: the batch places it as its own
        // transform says.
        auto& turned = box(rt, "Turned", { 0, 2.5f, 12 }, { 0, 0, 1, 1 });
        turned.transform().setEulerAngles({ 0, 90, 0 });
    });
    Desktop::Picture p = frame();
    keep(p, "scene-pass-batch");
    int const midY = kHeight / 2;
    // The front faces: ambient only for the lit box, its own colour for the unlit one, the
    // emission over black for the glowing one.
    int const side = 230;
    EXPECT_NEAR(p.at(kWidth / 2 - side, midY).r, 51, 8);
    EXPECT_TRUE(near(p.at(kWidth / 2, midY), { 255, 0, 0, 255 }, 8));
    EXPECT_TRUE(near(p.at(kWidth / 2 + side, midY), { 0, 128, 0, 255 }, 8));
    // The lit box's top, facing the sun.
    EXPECT_GT(p.at(kWidth / 2 - side, midY - 110).r, 240);
    // The turned box stands above the unlit one, farther off: blue, ambient-lit on its face.
    glm::u8vec4 turnedFace = p.at(kWidth / 2, midY - 290);
    EXPECT_NEAR(turnedFace.b, 51, 10);
    EXPECT_LT(turnedFace.r, 20);
}

// At Low the camera's texture is drawn at half its size: the same chart shows.
TEST_F(ScenePass, CameraRenderingIntoATextureShowsOnAUiImage)
{
    for (int textureLimit : { 0, 1 }) {
        SCOPED_TRACE(textureLimit == 0 ? "full quality" : "Low");
        Engine::QualitySettings::setMasterTextureLimit(textureLimit);
        open([](Engine::Runtime& rt) {
            // The plotter's chart: a camera above the sea drawing into "Chart", shown on the panel.
            chartCamera(rt, { 256, 256 }, 2, { 0, 10, 0 });
            auto& env = rt.createObject("Environment").addComponent<Engine::Environment>();
            env.ambientColor = glm::vec3(1.0f);
            box(rt, "Island", { 0, 0, 0 }, { 0, 1, 0, 1 });
            // Markers to the north (+z) and east (+x) of it, to catch a flipped or mirrored chart.
            box(rt, "North", { 0, 0, 1.8f }, { 1, 0, 0, 1 }).transform().setLocalScale(glm::vec3(0.2f));
            box(rt, "East", { 1.8f, 0, 0 }, { 1, 0, 0, 1 }).transform().setLocalScale(glm::vec3(0.2f));
            auto& c = canvas(rt);
            image(c, "Backdrop", { 0, 0, kWidth, kHeight }, { 0, 0, 0, 1 });
            image(c, "ChartView", { 400, 200, 400, 400 }, { 1, 1, 1, 1 }).sprite = "Chart";
        });
        Desktop::Picture p = frame();
        Engine::QualitySettings::reset();
        keep(p, textureLimit == 0 ? "render-target" : "render-target-low");
        // The island (2 m of a 4 m view) fills the middle half of the image, the sea the rest.
        EXPECT_TRUE(near(p.at(600, 400), { 0, 255, 0, 255 }));
        EXPECT_TRUE(near(p.at(420, 220), { 0, 0, 255, 255 }));
        EXPECT_TRUE(near(p.at(380, 400), { 0, 0, 0, 255 }));
        // North is up the chart and east to the right: the image spans window x 400..800, y 200..600.
        EXPECT_TRUE(near(p.at(600, 220), { 255, 0, 0, 255 }));
        EXPECT_TRUE(near(p.at(600, 580), { 0, 0, 255, 255 }));
        EXPECT_TRUE(near(p.at(780, 400), { 255, 0, 0, 255 }));
        EXPECT_TRUE(near(p.at(420, 400), { 0, 0, 255, 255 }));
    }
}

TEST_F(ScenePass, ChartSymbolsShowOnlyInTheCameraOfTheirLayer)
{
    open([](Engine::Runtime& rt) {
        // The view of the sea sees the world's layer; the chart camera only the chart's (layer 1).
        camera(rt).getComponent<Engine::Camera>()->clearSky = false;
        chartCamera(rt, { 200, 200 }, 4, { 0, 20, 10 }).cullingMask = 1 << 1;
        auto& env = rt.createObject("Environment").addComponent<Engine::Environment>();
        env.ambientColor = glm::vec3(1.0f);
        box(rt, "Hull", { -3, 0, 10 }, { 0, 1, 0, 1 });
        // A ship's symbol on the chart, named by a label drawn from a canvas of its own.
        box(rt, "Symbol", { 3, 0, 10 }, { 1, 0, 0, 1 }).getComponent<Engine::MeshRenderer>()->layer = 1;
        image(textureCanvas(rt, "LabelFace", { 64, 64 }, "Label"), "Ink", { 0, 0, 64, 64 }, { 1, 1, 0, 1 });
        texturedMesh(rt, "Label", Engine::Mesh::box({ 2, 2, 2 }), "Label", { 0, 0, 7 }).getComponent<Engine::MeshRenderer>()->layer = 1;
        auto& c = canvas(rt);
        image(c, "ChartView", { 1000, 500, 200, 200 }, { 1, 1, 1, 1 }).sprite = "Chart";
    });
    frame(); // the label's canvas is drawn into its texture after the chart camera's frame
    Desktop::Picture p = frame();
    keep(p, "chart-layers");
    // The view ahead: the hull to port, no symbol to starboard.
    Engine::Camera const* view = Engine::Camera::main();
    ASSERT_NE(view, nullptr);
    auto at = [&](glm::vec3 world) {
        glm::vec3 s = view->worldToScreenPoint(world, { kWidth, kHeight });
        return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_TRUE(near(at({ -3, 0, 10 }), { 0, 255, 0, 255 }));
    EXPECT_FALSE(near(at({ 3, 0, 10 }), { 255, 0, 0, 255 }));
    EXPECT_FALSE(near(at({ 0, 0, 7 }), { 255, 255, 0, 255 }));
    // The chart (8 m across, centred 10 m north; window x 1000..1200, y 100..300 from the top):
    // the symbol 3 m east, the label 3 m south, no hull.
    EXPECT_TRUE(near(p.at(1175, 200), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(p.at(1100, 275), { 255, 255, 0, 255 }));
    EXPECT_TRUE(near(p.at(1025, 200), { 0, 0, 255, 255 }));
}

TEST_F(ScenePass, CanvasDrawnIntoATextureShowsOnA3DPanel)
{
    open([](Engine::Runtime& rt) {
        camera(rt);
        displayPanel(rt);
    });
    Desktop::Picture p = frame();
    keep(p, "canvas-texture");
    EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2 - 100), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2 + 100), { 255, 255, 0, 255 }));
    // The panel's canvas takes no room on the screen itself.
    EXPECT_FALSE(near(p.at(20, 20), { 255, 0, 0, 255 }));
}

// The display's texture is drawn again only when what its canvas holds changed: each change of
// an element on it shows on the panel in the very next frame.
TEST_F(ScenePass, ACanvasDrawnIntoATextureShowsEachChangeOfItsElementsAtOnce)
{
    Engine::Image *upper = nullptr, *lower = nullptr;
    open([&](Engine::Runtime& rt) {
        camera(rt);
        std::tie(upper, lower) = displayPanel(rt);
    });
    struct Change {
        char const* what;
        std::function<void()> apply;
        glm::u8vec4 top, bottom;
    } const changes[] = {
        { "nothing", [] {}, { 255, 0, 0, 255 }, { 255, 255, 0, 255 } },
        { "nothing again (the kept picture)", [] {}, { 255, 0, 0, 255 }, { 255, 255, 0, 255 } },
        { "the upper colour", [&] { upper->color = { 0, 0, 1, 1 }; }, { 0, 0, 255, 255 }, { 255, 255, 0, 255 } },
        { "the lower grown over the upper", [&] { lower->rectTransform()->sizeDelta = { 200, 200 }; }, { 255, 255, 0, 255 }, { 255, 255, 0, 255 } },
        { "the upper brought over the lower", [&] { upper->gameObject().setSiblingIndex(1); }, { 0, 0, 255, 255 }, { 255, 255, 0, 255 } },
        { "the upper grown over the whole display", [&] {
             upper->rectTransform()->anchoredPosition = { 0, 0 };
             upper->rectTransform()->sizeDelta = { 200, 200 }; }, { 0, 0, 255, 255 }, { 0, 0, 255, 255 } },
        { "the upper switched off", [&] { upper->setEnabled(false); }, { 255, 255, 0, 255 }, { 255, 255, 0, 255 } },
    };
    for (auto const& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        Desktop::Picture p = frame();
        EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2 - 100), change.top));
        EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2 + 100), change.bottom));
    }
}

// Meshes outside the view are left out of the pass; one whose middle lies outside but which
// reaches into the view (a long breakwater seen end on, a ship's hull beside the bridge) shows.
TEST_F(ScenePass, AMeshReachingIntoTheViewShowsThoughItsMiddleIsOutside)
{
    Engine::Camera* view = nullptr;
    open([&](Engine::Runtime& rt) {
        view = camera(rt).getComponent<Engine::Camera>();
        daylight(rt);
        // 2 m × 20: from 45 m to 5 m left of the camera's axis, 10 m ahead (the view is 18.5 m wide there).
        box(rt, "Breakwater", { -25, 0, 10 }, { 1, 0, 0, 1 }).transform().setLocalScale({ 20, 0.5f, 0.5f });
    });
    Desktop::Picture p = frame();
    glm::vec3 s = view->worldToScreenPoint({ -7, 0, 9.4f }, { kWidth, kHeight });
    ASSERT_GT(s.x, 0.0f);
    EXPECT_TRUE(near(p.at(static_cast<int>(s.x), static_cast<int>(s.y)), { 255, 0, 0, 255 }));
}

// The plotter's chart as the bridge shows it: a camera's picture, shown by a canvas drawn into a
// texture, shown on a 3D panel. Moving what the chart shows reaches the panel at once.
TEST_F(ScenePass, ChartShownOnAPanelFollowsWhatMovesOnIt)
{
    Engine::GameObject* island = nullptr;
    open([&](Engine::Runtime& rt) {
        camera(rt);
        chartCamera(rt, { 256, 256 }, 2, { 0, 10, 0 }).cullingMask = 1 << 1;
        auto& env = rt.createObject("Environment").addComponent<Engine::Environment>();
        env.ambientColor = glm::vec3(1.0f);
        island = &box(rt, "Island", { 0, 0, 0 }, { 0, 1, 0, 1 });
        island->getComponent<Engine::MeshRenderer>()->layer = 1;
        image(displayCanvas(rt), "Chart", { 0, 0, 200, 200 }, { 1, 1, 1, 1 }).sprite = "Chart";
        displayFront(rt);
    });
    frame();
    Desktop::Picture before = frame();
    ASSERT_TRUE(near(before.at(kWidth / 2, kHeight / 2), { 0, 255, 0, 255 })) << "the island in the middle of the chart";
    island->transform().setPosition({ 3, 0, 0 }); // out of the chart's view
    Desktop::Picture moved = frame();
    keep(moved, "chart-moved");
    EXPECT_TRUE(near(moved.at(kWidth / 2, kHeight / 2), { 0, 0, 255, 255 })) << "open water where the island was";
    island->transform().setPosition({ 0, 0, 0 });
    Desktop::Picture back = frame();
    EXPECT_TRUE(near(back.at(kWidth / 2, kHeight / 2), { 0, 255, 0, 255 })) << "the island back";
}

// The simple water, shaded at a grid's vertices cast from the screen onto it: it lies where its
// rectangle is (40 m square, reaching 40 m ahead of a camera 3 m above it looking 15 degrees down),
// with moving waves and foam on it, the sky beyond its far edge, also for a camera whose near
// plane lies under the water (a look-out for far things), where the water nearer than that
// plane is left out.
TEST_F(ScenePass, SimpleWaterCoversItsRectangleWithWaves)
{
    struct Case {
        float nearClip;
        bool nearWaterShows;
    };
    for (Case c : { Case { 0.3f, true }, Case { 8.0f, false } }) {
        SCOPED_TRACE(c.nearClip);
        open([c](Engine::Runtime& rt) {
            auto& cam = camera(rt);
            cam.transform().setPosition({ 0, 3, 0 });
            cam.transform().setEulerAngles({ 15, 0, 0 });
            cam.getComponent<Engine::Camera>()->nearClip = c.nearClip;
            daylight(rt);
            auto& sea = rt.createObject("Sea");
            auto material = Engine::Material::make({ 0, 0, 0.8f, 1 });
            material->setColor("_HorizonColor", { 0.2f, 0.8f, 0.2f, 1 });
            sea.addComponent<Engine::MeshRenderer>(Engine::Mesh::plane(40, 40, 2), material);
            sea.addComponent<Engine::WaterSurface>().waterMode = Engine::WaterSurface::WaterMode::Simple;
            sea.transform().setPosition({ 0, 0, 20 });
        });
        Desktop::Picture p = frame();
        keep(p, "simple-water-" + std::to_string(static_cast<int>(c.nearClip)));
        auto isWater = [](glm::u8vec4 pixel) { return pixel.b > pixel.r + 40 || pixel.g > pixel.r + 40; };
        // Straight ahead the ray meets the water 11 m off; the far edge shows 130 pixels above
        // the centre, the horizon 185 above it.
        EXPECT_TRUE(isWater(p.at(kWidth / 2, kHeight / 2)));
        glm::u8vec4 beyond = p.at(kWidth / 2, kHeight / 2 - 160);
        EXPECT_FALSE(isWater(beyond)) << "sky beyond the far edge, not water";
        EXPECT_EQ(isWater(p.at(kWidth / 2, kHeight - 60)), c.nearWaterShows) << "the water 3 m off";
        if (!c.nearWaterShows)
            continue;
        // The waves tilt the surface, and with it how much of the horizon colour it shows: along
        // a row 20 m off the colour rises and falls.
        auto spread = [](Desktop::Picture const& picture) {
            int least = 255, most = 0;
            for (int x = 20; x < kWidth; x += 20) {
                int green = picture.at(x, kHeight / 2 - 60).g;
                least = std::min(least, green);
                most = std::max(most, green);
            }
            return most - least;
        };
        EXPECT_GT(spread(p), 25) << "waves on the water";
    }
}

// The bridge's two cameras: a look-out for the distance and a near camera over it on the same
// view, keeping its picture. What the near one draws hides the far one's picture, its glass
// blends over it, and the sky shows wherever neither drew.
TEST_F(ScenePass, NearCameraDrawsOverTheFarOneOnTheSameView)
{
    Engine::Camera* nearCamera = nullptr;
    open([&](Engine::Runtime& rt) {
        daylight(rt);
        auto* lookout = camera(rt, "Lookout").getComponent<Engine::Camera>();
        lookout->depth = -1;
        lookout->nearClip = 50;
        lookout->farClip = 1000;
        nearCamera = camera(rt).getComponent<Engine::Camera>();
        nearCamera->clearDepthOnly = true;
        nearCamera->nearClip = 0.1f;
        nearCamera->farClip = 60;
        box(rt, "Far", { 0, 0, 100 }, { 1, 0, 0, 1 }).transform().setLocalScale(glm::vec3(10.0f));
        box(rt, "Near", { 0, 0, 10 }, { 0, 1, 0, 1 }).transform().setLocalScale(glm::vec3(0.25f));
        box(rt, "Glass", { 0.6f, 0, 10 }, { 0, 0, 1, 0.5f }).transform().setLocalScale(glm::vec3(0.1f));
    });
    Desktop::Picture p = frame();
    keep(p, "near-over-far");
    auto at = [&](glm::vec3 world) {
        glm::vec3 s = nearCamera->worldToScreenPoint(world, { kWidth, kHeight });
        return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_TRUE(near(at({ 0, 0, 9 }), { 0, 255, 0, 255 })) << "the near box, in front of the far one";
    EXPECT_TRUE(near(at({ 8, 0, 90 }), { 255, 0, 0, 255 })) << "the far box, beside the near one";
    EXPECT_TRUE(near(at({ 0.6f, 0, 9.9f }), { 128, 0, 128, 255 }, 10)) << "the glass over the far box";
    glm::u8vec4 sky = at({ 0, 40, 100 });
    EXPECT_GT(sky.b, sky.r) << "the sky above, bluer than the horizon";
    EXPECT_FALSE(near(sky, { 102, 153, 217, 255 })) << "not the clear colour";
}

// In software the near camera's meshes that keep their place before it (the bridge round its
// camera, the boat sailing on) are drawn once into a picture each frame starts from: a frame shows
// what drawing everything afresh shows, a mesh that moves every frame is drawn every frame, and a
// kept mesh that changes colour, moves or comes under another light shows the change at once.
TEST_F(ScenePass, StillMeshesKeptFromFrameToFrameShowWhatDrawingAfreshShows)
{
    Engine::QualitySettings::setMasterTextureLimit(1);
    Engine::GameObject* boat = nullptr;
    Engine::GameObject* swinging = nullptr;
    Engine::GameObject* sun = nullptr;
    Engine::MeshRenderer* red = nullptr;
    open([&](Engine::Runtime& rt) {
        auto& env = rt.createObject("Environment").addComponent<Engine::Environment>();
        env.sky = Engine::Material::make({ 0.5f, 0.5f, 0.5f, 1 });
        env.sky->setColor("_SkyTopColor", { 0, 0, 1, 1 });
        env.ambientColor = glm::vec3(0.3f);
        sun = &rt.createObject("Sun");
        sun->addComponent<Engine::Light>().color = glm::vec3(1.0f);
        sun->transform().setEulerAngles({ 60, 30, 0 });
        boat = &rt.createObject("Boat");
        auto& lookout = boat->createChild("Lookout").addComponent<Engine::Camera>();
        lookout.depth = -1;
        lookout.nearClip = 50;
        lookout.farClip = 1000;
        auto& bridge = boat->createChild("Bridge Camera").addComponent<Engine::Camera>();
        bridge.clearDepthOnly = true;
        bridge.nearClip = 0.1f;
        bridge.farClip = 60;
        auto onBoard = [&](std::string name, glm::vec3 at, glm::vec3 size, glm::vec4 color) -> Engine::GameObject& {
            auto& o = boat->createChild(std::move(name));
            o.addComponent<Engine::MeshRenderer>(Engine::Mesh::box(size), Engine::Material::make(color));
            o.transform().setLocalPosition(at);
            return o;
        };
        onBoard("Dash", { 0, -1.2f, 3 }, { 4, 1, 1 }, { 0.6f, 0.6f, 0.6f, 1 });
        red = onBoard("Red", { 1.5f, 0.2f, 5 }, { 1, 1, 1 }, { 1, 0, 0, 1 }).getComponent<Engine::MeshRenderer>();
        swinging = &onBoard("Swinging", { -1.5f, 0.2f, 5 }, { 1, 1, 1 }, { 0, 1, 0, 1 });
        // Far ahead in the world, seen by the look-out as the boat comes nearer.
        box(rt, "Island", { 0, 0, 300 }, { 0, 0.5f, 0, 1 }).transform().setLocalScale(glm::vec3(30.0f));
    });
    auto& scene = app->scene();
    int step = 0;
    // The boat sails on a little each frame; the swinging box moves about on board.
    auto sail = [&] {
        ++step;
        boat->transform().setPosition({ 0, 0, 0.5f * static_cast<float>(step) });
        swinging->transform().setLocalPosition({ -1.5f, 0.2f + 0.05f * static_cast<float>(step % 7), 5 });
        return frame();
    };
    auto afresh = [&] {
        scene.setKeepStillMeshes(false);
        app->draw();
        Desktop::Picture p = app->readPixels();
        scene.setKeepStillMeshes(true);
        return p;
    };
    auto differing = [](Desktop::Picture const& a, Desktop::Picture const& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                n += a.at(x, y) != b.at(x, y) ? 1 : 0;
        return n;
    };
    auto settle = [&] {
        Desktop::Picture p;
        for (int i = 0; i < 12; ++i)
            p = sail();
        return p;
    };
    Desktop::Picture kept = settle();
    keep(kept, "still-meshes");
    EXPECT_EQ(scene.stillMeshesKept(), 2u) << "the dash and the red box, not the swinging one";
    EXPECT_EQ(differing(kept, afresh()), 0);

    struct Change {
        char const* what;
        std::function<void()> make;
    };
    Change const changes[] = {
        { "a kept mesh changes colour", [&] { red->material->color = { 1, 1, 0, 1 }; } },
        { "a kept mesh moves on board", [&] { red->gameObject().transform().setLocalPosition({ 0.5f, 0.2f, 5 }); } },
        { "the sun turns", [&] { sun->transform().setEulerAngles({ 30, 120, 0 }); } },
    };
    for (Change const& change : changes) {
        SCOPED_TRACE(change.what);
        Desktop::Picture before = settle();
        ASSERT_EQ(scene.stillMeshesKept(), 2u);
        std::uint64_t drawn = scene.stillPicturesDrawn();
        change.make();
        Desktop::Picture after = sail();
        EXPECT_EQ(differing(after, afresh()), 0);
        // The swinging box and the island alone change between frames otherwise: the change
        // shows in the right half of the picture, where neither is.
        EXPECT_GT(differing(after, before), 200);
        int changed = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = kWidth / 2 + 40; x < kWidth; ++x)
                changed += after.at(x, y) != before.at(x, y) ? 1 : 0;
        EXPECT_GT(changed, 200);
        // The kept picture is drawn again without the red box first, until it keeps still again.
        EXPECT_GT(scene.stillPicturesDrawn(), drawn);
    }
    Engine::QualitySettings::reset();
}

// A panel showing a canvas whose picture leaves its edges empty: through them show the box
// behind it and the sky.
TEST_F(ScenePass, HolesInAPanelsPictureShowWhatLiesBehind)
{
    open([](Engine::Runtime& rt) {
        camera(rt);
        daylight(rt);
        image(displayCanvas(rt), "Picture", { 50, 0, 100, 200 }, { 1, 0, 0, 1 });
        displayFront(rt);
        // Behind the panel's left edge only.
        box(rt, "Behind", { -1.5f, 0, 6 }, { 0, 1, 0, 1 }).transform().setLocalScale(glm::vec3(0.5f));
    });
    frame(); // the canvas is drawn into its texture after the first frame's cameras
    Desktop::Picture p = frame();
    keep(p, "panel-holes");
    Engine::Camera const* view = Engine::Camera::main();
    ASSERT_NE(view, nullptr);
    auto at = [&](glm::vec3 world) {
        glm::vec3 s = view->worldToScreenPoint(world, { kWidth, kHeight });
        return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_TRUE(near(at({ 0, 0, 2.9f }), { 255, 0, 0, 255 })) << "the picture";
    EXPECT_TRUE(near(at({ -0.75f, 0, 2.9f }), { 0, 255, 0, 255 })) << "the box through the left edge";
    EXPECT_TRUE(near(at({ 0.75f, 0, 2.9f }), { 128, 128, 128, 255 }, 12)) << "the horizon through the right edge";
}

TEST_F(ScenePass, ScriptScreenshotWritesThePicture)
{
    open([](Engine::Runtime& rt) {
        camera(rt).getComponent<Engine::Camera>()->clearSky = false;
        rt.findObjectOfType<Engine::Camera>()->clearColor = { 1, 0.5f, 0, 1 };
    });
    Engine::ScriptDriver driver(*runner, std::cout);
    app->addScriptCommands(driver);
    auto file = std::filesystem::temp_directory_path() / ("vhf-shot-" + std::to_string(::getpid()) + ".png");
    driver.runLine("screenshot " + file.string());
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_TRUE(near({ pixels[0], pixels[1], pixels[2], pixels[3] }, { 255, 128, 0, 255 }, 2));
    stbi_image_free(pixels);
    std::filesystem::remove(file);
    EXPECT_THROW(driver.runLine("screenshot"), Engine::ScriptError);
}

// A component that counts frames and asks the trainer to end at the third.
class QuitAtThirdFrame final : public Engine::Component {
public:
    int frames { 0 };

protected:
    void onUpdate() override
    {
        if (++frames == 3)
            Engine::Application::quit();
    }
};

using DesktopLoop = WindowFixture;

TEST_F(DesktopLoop, EndsWhenTheRuntimeAsksToQuit)
{
    QuitAtThirdFrame* counter = nullptr;
    open([&](Engine::Runtime& rt) { counter = &rt.createObject("Counter").addComponent<QuitAtThirdFrame>(); });
    int const before = counter->frames;
    app->run(200);
    EXPECT_EQ(counter->frames, 3) << "started at " << before;
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(DesktopLoop, EndsWhenTheWindowCloses)
{
    SDL_Event close {};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    app->run(200);
    EXPECT_TRUE(app->closeRequested());
    EXPECT_FALSE(app->runFrame());
}

// What the documentation's pictures are made with: the trainer opens a scene, renders a few
// frames and writes the last one, from the command line and from a script with a window.
TEST(DesktopApp, TrainerWritesScreenshotsOfAScene)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why))
        GTEST_SKIP() << why;
    auto folder = std::filesystem::temp_directory_path() / ("vhf-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string trainer = VHF_BINARY_DIR "/apps/vhf-trainer/vhf-trainer";
    auto script = folder / "shot.script";
    std::ofstream(script) << "scene RenderTest\nwait 0.2\nscreenshot " << (folder / "scripted.png").string() << "\n";
    struct Case {
        char const* what;
        std::string arguments;
        std::filesystem::path picture;
    };
    Case const cases[] = {
        { "command line", "--scene RenderTest --screenshot " + (folder / "frames.png").string() + " --frames 3", folder / "frames.png" },
        { "script", "--window --script " + script.string(), folder / "scripted.png" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto log = folder / "trainer.log";
        std::string command = "VHF_TRAINER_DATA=" + folder.string() + " " + trainer + " " + c.arguments + " >" + log.string() + " 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        std::ifstream said(log);
        EXPECT_EQ(WEXITSTATUS(status), 0) << std::string(std::istreambuf_iterator<char>(said), {});
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(c.picture.c_str(), &w, &h, &n, 4);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 800);
        stbi_image_free(pixels);
    }
    std::filesystem::remove_all(folder);
}

// Notes how the trainer would open an address (the store page, the feedback e-mail) each frame.
class UrlModeProbe final : public Engine::Component {
public:
    std::vector<Engine::UrlOpenMode>* seen { nullptr };

protected:
    void onUpdate() override { seen->push_back(Engine::Application::urlOpenMode()); }
};

// A person at the window gets the store page in a browser; a screenshot run repeats exactly and
// starts no program on the machine that makes it. Either way the mode is put back afterwards.
TEST(DesktopApp, OnlyAnInteractiveRunOpensAddressesWithTheSystem)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why))
        GTEST_SKIP() << why;
    Engine::Log::setConsoleLevel(Engine::LogLevel::Warning);
    std::vector<Engine::UrlOpenMode> seen;
    Desktop::DesktopRun run;
    run.scene = "Probe";
    run.frames = 2;
    run.registerScenes = [&seen](Engine::Runtime& rt) {
        rt.scenes().registerScene("Probe", [&seen](Engine::Runtime& r) { r.createObject("Probe").addComponent<UrlModeProbe>().seen = &seen; });
    };
    auto shot = std::filesystem::temp_directory_path() / ("vhf-url-mode-" + std::to_string(::getpid()) + ".png");
    struct Case {
        char const* what;
        std::string screenshot;
        Engine::UrlOpenMode during;
    } const cases[] = {
        { "interactive", "", Engine::UrlOpenMode::Launch },
        { "screenshot", shot.string(), Engine::UrlOpenMode::Record },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        run.screenshot = c.screenshot;
        EXPECT_EQ(Desktop::runDesktop(run), 0);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.during);
        EXPECT_EQ(Engine::Application::urlOpenMode(), Engine::UrlOpenMode::Record);
    }
    std::filesystem::remove(shot);
    Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
}

// Without a display the trainer says so, points at the headless mode and fails, never crashing in SDL.
TEST(DesktopApp, WithoutADisplayTheTrainerExplainsAndExits)
{
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " VHF_BINARY_DIR "/apps/vhf-trainer/vhf-trainer 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(output.find("no display"), std::string::npos) << output;
    EXPECT_NE(output.find("--headless --script FILE"), std::string::npos) << output;
}

}
