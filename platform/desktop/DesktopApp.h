#pragma once

#include "platform/desktop/Picture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct ImDrawList;
struct SDL_Window;
union SDL_Event;

namespace Engine {
class Canvas;
class Runtime;
class ScriptDriver;
}

namespace Desktop {

class AudioDevice;
class FontLibrary;
class PointerBridge;
class SceneRenderer;
class TextureCache;
class UIRenderer;

struct WindowSettings {
    int width { 1280 };
    int height { 800 };
    std::string title { "VHF-DSC Trainer" };
    // Whether frames may be paced at all. They are when the graphics quality asks for vsync too:
    // by the display's vertical blank when the system offers it, otherwise at 60 a second by the
    // loop itself; with vsync off in the quality settings the loop draws as fast as it can.
    // Scripted runs and tests draw as fast as they can.
    bool vsync { true };
    // Tests open hidden windows, so nothing flashes up on a developer's desktop.
    bool hidden { false };
    // Without sound, the mixer is left to whoever drives it (scripts, tests).
    bool audio { true };
};

// The window could not be opened: no display, no OpenGL 3.3 core context.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The trainer on a desktop: an SDL window with an OpenGL 3.3 core context that shows a runtime's
// scenes (the 3D cameras, then the UI canvases on top), turns the mouse and touch into the
// engine's pointer events, and plays the mixer on the sound card.
//
// One per process, on the main thread, made after the runtime and destroyed before it.
class DesktopApp {
public:
    // True when the environment names a display SDL could open (X11, Wayland or an explicit
    // SDL video driver); `why` says what is missing otherwise. Does not touch SDL.
    static bool displayConfigured(std::string& why);

    // Opens the window; throws WindowError saying why it could not.
    explicit DesktopApp(Engine::Runtime& runtime, WindowSettings settings = {});
    ~DesktopApp();
    DesktopApp(DesktopApp const&) = delete;
    DesktopApp& operator=(DesktopApp const&) = delete;

    // The interactive loop on the system clock: events, one runtime frame, drawing, until the
    // window is closed or the runtime asks to quit; with `frames` > 0, at most that many frames.
    void run(int frames = 0);
    // One iteration of that loop; false once the window was closed or a quit was asked for.
    bool runFrame();

    // Handles waiting window events: pointer input, resizes, the close button.
    void pumpEvents();
    // Draws the runtime's current state into the back buffer (without presenting it).
    void draw();
    // Shows the back buffer.
    void present();
    // The picture last drawn (call after draw()).
    Picture readPixels() const;
    // Draws the current state and writes it as a PNG; throws std::runtime_error when it cannot.
    void saveScreenshot(std::filesystem::path const& file);

    // Adds `screenshot FILE` to a script driver driving this runtime.
    void addScriptCommands(Engine::ScriptDriver& driver);

    bool closeRequested() const { return m_closeRequested; }
    // True when the loop waits between frames (for the vertical blank or its own 60 a second),
    // as the window settings and the graphics quality last applied ask.
    bool framesPaced() const { return m_paced; }
    // Drawable size in pixels.
    glm::ivec2 drawableSize() const;
    SDL_Window* window() const { return m_window; }
    bool audioOpen() const;
    Engine::Runtime& runtime() const { return m_runtime; }
    TextureCache& textures() const { return *m_textures; }
    UIRenderer& ui() const { return *m_ui; }
    SceneRenderer& scene() const { return *m_scene; }

private:
    void handle(SDL_Event const& event);
    void drawCanvasToTexture(Engine::Canvas& canvas);
    // Draws a list into a framebuffer of `size` pixels, cleared with `clear` first.
    void renderList(ImDrawList& list, unsigned framebuffer, glm::ivec2 size, glm::vec4 clear);
    static glm::ivec2 canvasTargetSize(Engine::Canvas const& canvas);
    // Brings the renderer in line with the graphics quality when it changed since last time.
    void applyQuality();

    Engine::Runtime& m_runtime;
    WindowSettings m_settings;
    SDL_Window* m_window { nullptr };
    void* m_context { nullptr };
    bool m_imgui { false };
    bool m_closeRequested { false };
    bool m_vsync { false };
    bool m_paced { false };
    bool m_qualityApplied { false };
    // The window is drawn by a software renderer (no graphics card).
    bool m_software { false };
    std::uint64_t m_qualityRevision { 0 };
    double m_lastFrameTime { 0 };
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<SceneRenderer> m_scene;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<UIRenderer> m_ui;
    // The list a canvas drawn into a texture is painted with, kept from frame to frame.
    std::unique_ptr<ImDrawList> m_canvasList;
    // The last frame's UI let the cameras' pictures show.
    bool m_screenShowed { false };
    std::unique_ptr<PointerBridge> m_pointers;
    std::unique_ptr<AudioDevice> m_audio;
};

}
