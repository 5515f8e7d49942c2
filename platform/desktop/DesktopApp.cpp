#include "platform/desktop/DesktopApp.h"

#include "platform/desktop/AudioDevice.h"
#include "platform/desktop/FontLibrary.h"
#include "platform/desktop/PointerBridge.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/UIRenderer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/script/ScriptDriver.h"
#include "engine/services/Application.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

// libdbus (opened by SDL for the session bus) keeps a buffer for the life of the process.
extern "C" char const* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace Desktop {

namespace {

    bool envSet(char const* name)
    {
        char const* value = std::getenv(name);
        return value && *value;
    }

    // The display's modes for the settings menu's resolution list.
    void reportResolutions()
    {
        std::vector<Engine::Resolution> modes;
        int count = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode {};
            if (SDL_GetDisplayMode(0, i, &mode) == 0)
                modes.push_back({ mode.w, mode.h, mode.refresh_rate });
        }
        Engine::Screen::setSupportedResolutions(std::move(modes));
    }

}

#if defined(__SANITIZE_ADDRESS__)
// Mesa unloads its software driver when the GL library closes, and the blocks it keeps for the
// whole process then look leaked to the leak check, with no module to tell them apart by.
// Keeping the driver loaded keeps them reachable, so the check reports only our own leaks.
static void prepareLeakCheck()
{
    for (char const* library : { "libGLX_mesa.so.0", "libgallium_dri.so", "swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so" })
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}
#else
static void prepareLeakCheck()
{
}
#endif

bool DesktopApp::displayConfigured(std::string& why)
{
    if (envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER"))
        return true;
    why = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
}

DesktopApp::DesktopApp(Engine::Runtime& runtime, WindowSettings settings)
    : m_runtime(runtime)
    , m_settings(std::move(settings))
{
    prepareLeakCheck();
    // Only the window systems the environment names. Left to itself, SDL moves on from a DISPLAY
    // that no server answers to back ends that draw nowhere, and the trainer would run unseen.
    std::string drivers;
    if (!envSet("SDL_VIDEODRIVER")) {
        if (envSet("DISPLAY"))
            drivers = "x11";
        if (envSet("WAYLAND_DISPLAY"))
            drivers += drivers.empty() ? "wayland" : ",wayland";
        if (!drivers.empty())
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string where;
        if (envSet("DISPLAY"))
            where = " DISPLAY=" + std::string(std::getenv("DISPLAY"));
        if (envSet("WAYLAND_DISPLAY"))
            where += " WAYLAND_DISPLAY=" + std::string(std::getenv("WAYLAND_DISPLAY"));
        if (!drivers.empty())
            throw WindowError("cannot open a window: no display server answers at" + where + " (" + SDL_GetError() + ")");
        throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    }
    // Touch screens deliver finger events, which we handle ourselves; the mouse events SDL
    // would synthesise from them would press every button twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth or stencil buffer for the window: the UI needs neither, and a software renderer
    // fills a flat picture several times faster into a framebuffer without them (and keeps four
    // megabytes less). Cameras that draw meshes on the screen draw into a copy that has one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= m_settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        m_settings.width, m_settings.height, flags);
    if (!m_window) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot open a window: " + error);
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("no OpenGL 3.3 core context: " + error);
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    std::string renderer = reinterpret_cast<char const*>(glGetString(GL_RENDERER));
    Engine::Log::info(std::string("window: OpenGL ") + reinterpret_cast<char const*>(glGetString(GL_VERSION)) + " on " + renderer);
    // Without a graphics card the sea scene is smooth only at the lowest quality: a first run
    // starts there (and says so in the settings), a stored choice is kept.
    m_software = drawsInSoftware(renderer.c_str());
    Engine::Application::setDrawnInSoftware(m_software);
    if (m_software)
        Engine::Log::info("window: drawn in software; the sea scene runs smoothest at the Low graphics quality (main menu, settings)");

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    m_imgui = true;
    auto& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init("#version 330 core");

    m_textures = std::make_unique<TextureCache>();
    m_scene = std::make_unique<SceneRenderer>(*m_textures);
    // The processor draws every pixel of the bridge round its camera each frame; a graphics card
    // draws it for next to nothing.
    m_scene->setKeepStillMeshes(m_software);
    m_fonts = std::make_unique<FontLibrary>();
    m_fonts->prepare();
    m_ui = std::make_unique<UIRenderer>(*m_fonts, *m_textures);
    m_pointers = std::make_unique<PointerBridge>();
    applyQuality();

    reportResolutions();
    glm::ivec2 size = drawableSize();
    Engine::Screen::setCurrentSize(size.x, size.y);
    Engine::Canvas::setScreenSize(glm::vec2(size));
    Engine::Screen::setResolutionHandler([this](int width, int height, Engine::FullScreenMode mode) {
        SDL_SetWindowFullscreen(m_window, mode == Engine::FullScreenMode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (mode == Engine::FullScreenMode::Windowed)
            SDL_SetWindowSize(m_window, width, height);
    });

    if (m_settings.audio)
        m_audio = std::make_unique<AudioDevice>(Engine::AudioMixer::main(), m_runtime);
}

DesktopApp::~DesktopApp()
{
    Engine::Screen::setResolutionHandler({});
    Engine::Canvas::resetScreenSize();
    m_audio.reset();
    m_pointers.reset();
    m_canvasList.reset();
    m_ui.reset();
    m_fonts.reset();
    m_scene.reset();
    m_textures.reset();
    if (m_imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
    }
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    // The whole of SDL, not just video: only SDL_Quit closes its session-bus connection.
    SDL_Quit();
}

void DesktopApp::applyQuality()
{
    std::uint64_t revision = Engine::QualitySettings::revision();
    if (m_qualityApplied && revision == m_qualityRevision)
        return;
    bool first = !m_qualityApplied;
    m_qualityApplied = true;
    m_qualityRevision = revision;

    bool anisotropic = Engine::QualitySettings::anisotropicFiltering() != Engine::AnisotropicFiltering::Disable;
    m_textures->applyQuality(Engine::QualitySettings::masterTextureLimit(), anisotropic ? 16.0f : 1.0f);
    m_scene->setSamples(Engine::QualitySettings::antiAliasing());
    // The lowest quality, which halves the materials' textures, draws the 3D picture at half the
    // window's resolution too while the sea shows; in software the higher ones draw it reduced and
    // stretched smooth.
    PictureScale scale = pictureScaleFor(Engine::QualitySettings::masterTextureLimit() >= 1, m_software);
    m_scene->setPictureScale(scale.screen, scale.smooth, scale.onlyWithDetailedWater, scale.simpleWaterCounts);
    m_scene->setTargetScale(scale.targets);

    bool wantVsync = m_settings.vsync && Engine::QualitySettings::vSyncCount() > 0;
    m_paced = wantVsync;
    bool had = m_vsync;
    m_vsync = wantVsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!m_vsync)
        SDL_GL_SetSwapInterval(0);
    if (wantVsync && !m_vsync && (first || had))
        Engine::Log::info("window: vsync is not available here; frames are paced at 60 a second");
}

bool DesktopApp::audioOpen() const { return m_audio && m_audio->isOpen(); }

glm::ivec2 DesktopApp::drawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return { std::max(w, 1), std::max(h, 1) };
}

void DesktopApp::run(int frames)
{
    Engine::Time::setSource(std::make_shared<Engine::SystemTimeSource>());
    Uint64 const ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    for (int i = 0; frames <= 0 || i < frames; ++i) {
        if (!runFrame())
            break;
        if (m_paced && !m_vsync) {
            // Without vsync the loop would spin as fast as it can and starve the rest of the machine.
            next += ticksPerFrame;
            Uint64 now = SDL_GetPerformanceCounter();
            if (next > now)
                SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
            else
                next = now;
        }
    }
}

bool DesktopApp::runFrame()
{
    pumpEvents();
    if (m_closeRequested || m_runtime.quitRequested())
        return false;
    m_runtime.frame();
    if (m_audio)
        m_audio->pump();
    draw();
    present();
    return !m_closeRequested && !m_runtime.quitRequested();
}

void DesktopApp::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void DesktopApp::handle(SDL_Event const& event)
{
    switch (event.type) {
    case SDL_QUIT:
        m_closeRequested = true;
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            m_closeRequested = true;
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            glm::ivec2 size = drawableSize();
            Engine::Screen::setCurrentSize(size.x, size.y);
            Engine::Canvas::setScreenSize(glm::vec2(size));
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            m_pointers->cancelAll(m_runtime);
        return;
    default:
        break;
    }
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    glm::ivec2 pixels = drawableSize();
    glm::vec2 windowToPixels(static_cast<float>(pixels.x) / static_cast<float>(std::max(windowW, 1)),
        static_cast<float>(pixels.y) / static_cast<float>(std::max(windowH, 1)));
    m_pointers->handle(m_runtime, event, windowToPixels, pixels);
}

void DesktopApp::draw()
{
    SDL_GL_MakeCurrent(m_window, m_context);
    applyQuality();
    glm::ivec2 size = drawableSize();
    Engine::Canvas::setScreenSize(glm::vec2(size));
    // A face asked for during painting is baked before a second try, so that no picture ever
    // shows a stand-in font (screenshots are compared against the layout).
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_fonts->prepare();
        auto& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
        double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
        io.DeltaTime = m_lastFrameTime > 0 ? static_cast<float>(std::max(now - m_lastFrameTime, 1e-4)) : 1.0f / 60.0f;
        m_lastFrameTime = now;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();

        // Textures first (chart cameras, then canvases such as the radio's display, which may
        // show a chart), so that the screen's materials and images show this frame's pictures.
        // A canvas seen by a chart camera (a ship's name label) shows there as it was drawn the
        // frame before; its texture is made before any camera asks for it.
        std::vector<Engine::Canvas*> targetCanvases = m_ui->targetCanvases(m_runtime);
        for (Engine::Canvas* canvas : targetCanvases)
            m_textures->renderTarget(canvas->targetTexture, canvasTargetSize(*canvas), TextureCache::Depth::Without);
        m_scene->renderTargets(m_runtime);
        for (Engine::Canvas* canvas : targetCanvases)
            drawCanvasToTexture(*canvas);

        // When the UI let the cameras' pictures show last frame, they are drawn before the UI is
        // collected and handed to the rasteriser, which draws them while this thread collects.
        bool screenFirst = m_screenShowed;
        if (screenFirst) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
            glDisable(GL_SCISSOR_TEST);
            m_scene->renderScreen(m_runtime, size);
            glFlush();
        }
        m_ui->draw(m_runtime, *ImGui::GetBackgroundDrawList(), size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_SCISSOR_TEST);
        m_screenShowed = !m_ui->layer().shown && !m_ui->backdrop() && !m_ui->coversTarget();
        if (m_ui->layer().shown) {
            // The window's layer covers it opaque: it is copied over the window below.
        } else if (auto const& backdrop = m_ui->backdrop()) {
            // The UI covers the whole window with one colour before anything else it paints:
            // no camera's picture would show.
            glClearColor(backdrop->r, backdrop->g, backdrop->b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (!m_ui->coversTarget() && !screenFirst) {
            // (A UI that paints every pixel opaque hides the cameras' pictures as well.)
            // The cameras' pictures, black wherever no camera draws (UI-only scenes, cameras
            // with a partial viewport); the first camera's own clear is the only one when it
            // covers the window.
            m_scene->renderScreen(m_runtime, size);
        }
        ImGui::Render();
        if (m_fonts->hasPending() && attempt == 0)
            continue;
        if (UIRenderer::Layer const& layer = m_ui->layer(); layer.shown) {
            if (layer.toPaint) {
                renderList(*layer.toPaint, layer.framebuffer, size, layer.clear);
                m_ui->layerPainted();
            }
            // Drawn one texel a pixel from the nearest texel: the software renderer copies it
            // tile by tile.
            glBindTexture(GL_TEXTURE_2D, layer.texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            m_scene->drawPicture(layer.texture, size, { 0, 0, size.x, size.y }, 0, { 0, 0, size.x, size.y });
        }
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        break;
    }
}

glm::ivec2 DesktopApp::canvasTargetSize(Engine::Canvas const& canvas)
{
    return glm::max(glm::ivec2(canvas.referenceResolution), glm::ivec2(1));
}

void DesktopApp::drawCanvasToTexture(Engine::Canvas& canvas)
{
    glm::ivec2 size = canvasTargetSize(canvas);
    auto& target = m_textures->renderTarget(canvas.targetTexture, size, TextureCache::Depth::Without);
    // The radio's display changes a few times a second at most: a picture already in the
    // target is kept while what the canvas shows is the same, unless it shows another target's
    // picture whose content is unknown.
    std::optional<std::uint64_t> key = m_ui->collectCanvas(canvas, size);
    if (key && target.contentKey == *key)
        return;
    target.contentKey = key.value_or(0);
    // A draw list of its own, painted at once into the target rather than with the screen's.
    if (!m_canvasList)
        m_canvasList = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    ImDrawList& list = *m_canvasList;
    list._ResetForNewFrame();
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRect(ImVec2(0, 0), ImVec2(static_cast<float>(size.x), static_cast<float>(size.y)));
    m_ui->paintCanvas(list);
    list.PopClipRect();
    list.PopTextureID();
    if (list.CmdBuffer.Size > 0 && list.CmdBuffer.back().ElemCount == 0 && !list.CmdBuffer.back().UserCallback)
        list.CmdBuffer.pop_back();
    renderList(list, target.framebuffer, size, m_ui->backdrop().value_or(glm::vec4(0.0f)));
}

void DesktopApp::renderList(ImDrawList& list, unsigned framebuffer, glm::ivec2 size, glm::vec4 clear)
{
    ImDrawList* lists[] = { &list };
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = ImVec2(0, 0);
    data.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
    data.FramebufferScale = ImVec2(1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // ImGui's projection puts y = 0 at the top of the viewport, which is the top row of the
    // target in OpenGL's bottom-up storage: the picture lands the right way up for sampling.
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void DesktopApp::present() { SDL_GL_SwapWindow(m_window); }

Picture DesktopApp::readPixels() const
{
    glm::ivec2 size = drawableSize();
    Picture picture;
    picture.width = size.x;
    picture.height = size.y;
    picture.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    // OpenGL reads bottom row first; pictures are top row first.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes),
            picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * rowBytes),
            picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(size.y - 1 - y) * rowBytes));
    // The window has no use for alpha; a PNG viewer would show the canvas's holes otherwise.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    return picture;
}

void DesktopApp::saveScreenshot(std::filesystem::path const& file)
{
    draw();
    readPixels().savePng(file);
    Engine::Log::info("screenshot: " + file.string());
}

void DesktopApp::addScriptCommands(Engine::ScriptDriver& driver)
{
    driver.addCommand("screenshot", "screenshot FILE", [this](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1)
            throw Engine::ScriptError("usage: screenshot FILE");
        pumpEvents();
        try {
            saveScreenshot(ctx.args[0]);
        } catch (std::runtime_error const& e) {
            throw Engine::ScriptError(e.what());
        }
    });
}

}
