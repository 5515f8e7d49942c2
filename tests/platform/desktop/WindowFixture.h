#pragma once

#include "platform/desktop/DesktopApp.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/PlacedElement.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

// A hidden 1280 x 800 window on a runtime driven by the manual clock, so what is drawn depends
// only on the scene. Skips when there is no display (the test script starts Xvfb for these).
class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    void SetUp() override
    {
        std::string why;
        if (!Desktop::DesktopApp::displayConfigured(why))
            GTEST_SKIP() << why;
        Engine::Log::setConsoleLevel(Engine::LogLevel::Warning);
        runner = std::make_unique<Engine::HeadlessRunner>(runtime);
        Desktop::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.audio = false;
        settings.vsync = false;
        app = std::make_unique<Desktop::DesktopApp>(runtime, settings);
    }
    void TearDown() override
    {
        app.reset();
        Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
    }

    // Registers and opens a scene built by `build`, then runs one frame.
    void open(std::function<void(Engine::Runtime&)> build)
    {
        runtime.scenes().registerScene("WindowTest", [build](Engine::Runtime& rt) { build(rt); });
        runtime.scenes().loadSceneNow("WindowTest");
        runner->step();
    }

    Desktop::Picture frame()
    {
        app->pumpEvents();
        runner->step();
        app->draw();
        return app->readPixels();
    }

    // Keeps a picture for a person to look at when VHF_TEST_SCREENSHOTS names a folder.
    static void keep(Desktop::Picture const& picture, std::string const& name)
    {
        if (char const* folder = std::getenv("VHF_TEST_SCREENSHOTS"); folder && *folder)
            picture.savePng(std::filesystem::path(folder) / (name + ".png"));
    }

    // Queues a left-button press or release at a window pixel, as the system would deliver it.
    void pushMouse(Uint32 type, int x, int y)
    {
        SDL_Event e {};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(app->window());
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    // A root canvas at the reference resolution of the window's size.
    static Engine::GameObject& canvas(Engine::Runtime& rt)
    {
        auto& o = rt.createObject("Canvas");
        o.addComponent<Engine::Canvas>();
        o.addComponent<Engine::RectTransform>();
        return o;
    }
    // An element placed by its corners in canvas units (y up), anchored at its parent's lower-left.
    static Engine::GameObject& element(Engine::GameObject& parent, std::string name, Engine::Rect at)
    {
        return TestSupport::placedElement(parent, std::move(name), at);
    }
    static Engine::Image& image(Engine::GameObject& parent, std::string name, Engine::Rect at, glm::vec4 color)
    {
        auto& img = element(parent, std::move(name), at).addComponent<Engine::Image>();
        img.color = color;
        return img;
    }

    Engine::Runtime runtime;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::unique_ptr<Desktop::DesktopApp> app;
};

// Counts the pixels of a window rectangle (x, y from the top-left, in pixels) that satisfy `test`.
inline int countPixels(Desktop::Picture const& picture, int x0, int y0, int w, int h, std::function<bool(glm::u8vec4)> const& test)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (test(picture.at(x, y)))
                ++n;
    return n;
}

// A resource folder of a test's own pictures under the system's temporary folder, named from
// `prefix`: pictures saved into it are "Sprites/NAME" once `use()` makes it the resource root, until
// it is destroyed (after the window, which holds their textures).
class SpriteFolder {
public:
    explicit SpriteFolder(std::string const& prefix)
        : m_root(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_root / "Sprites");
    }
    ~SpriteFolder()
    {
        Engine::Resources::clearCache();
        Engine::Paths::setResourceRoot({});
        std::filesystem::remove_all(m_root);
    }
    SpriteFolder(SpriteFolder const&) = delete;
    SpriteFolder& operator=(SpriteFolder const&) = delete;

    void save(std::string const& name, int w, int h, std::function<glm::u8vec4(int, int)> const& texel) const
    {
        Desktop::Picture p;
        p.width = w;
        p.height = h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                glm::u8vec4 c = texel(x, y);
                p.rgba.insert(p.rgba.end(), { c.r, c.g, c.b, c.a });
            }
        p.savePng(m_root / "Sprites" / (name + ".png"));
    }
    void use() const
    {
        Engine::Paths::setResourceRoot(m_root);
        Engine::Resources::clearCache();
    }

private:
    std::filesystem::path m_root;
};

// Within `tolerance` of an 8-bit colour on every channel.
inline bool near(glm::u8vec4 pixel, glm::u8vec4 expected, int tolerance = 6)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(pixel[i]) - int(expected[i])) > tolerance)
            return false;
    return true;
}
