#include "platform/desktop/DesktopMain.h"

#include "platform/desktop/DesktopApp.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/script/ScriptDriver.h"
#include "engine/services/Application.h"
#include "engine/services/HttpClient.h"

#include <fstream>
#include <iostream>
#include <optional>

namespace Desktop {

namespace {

    // Web requests move on once a frame for as long as the window runs.
    struct HttpPolling {
        explicit HttpPolling(Engine::Runtime& runtime) { Engine::HttpClient::main().attach(runtime); }
        ~HttpPolling() { Engine::HttpClient::main().detach(); }
        HttpPolling(HttpPolling const&) = delete;
        HttpPolling& operator=(HttpPolling const&) = delete;
    };

    // The store page and the feedback e-mail open in the user's browser and mail program only when
    // a person sits at the window. Scripted and screenshot runs keep recording the addresses, so they
    // repeat exactly and never start programs on the machine that runs them.
    class UrlOpening {
    public:
        explicit UrlOpening(bool launch)
            : m_previous(Engine::Application::urlOpenMode())
        {
            if (launch)
                Engine::Application::setUrlOpenMode(Engine::UrlOpenMode::Launch);
        }
        ~UrlOpening() { Engine::Application::setUrlOpenMode(m_previous); }
        UrlOpening(UrlOpening const&) = delete;
        UrlOpening& operator=(UrlOpening const&) = delete;

    private:
        Engine::UrlOpenMode m_previous;
    };

    void explainNoWindow(std::string const& why)
    {
        std::cerr << "vhf-trainer: " << why << "\n"
                  << "vhf-trainer: the trainer needs a graphical display; without one, run it headless:\n"
                  << "    vhf-trainer --headless --script FILE\n";
    }

}

int runDesktop(DesktopRun const& run)
{
    std::string why;
    if (!DesktopApp::displayConfigured(why)) {
        explainNoWindow(why);
        return 1;
    }
    Engine::Runtime runtime;
    if (run.registerScenes)
        run.registerScenes(runtime);
    std::string scene = run.scene.empty() ? run.firstScene : run.scene;
    if (!scene.empty() && !runtime.scenes().hasScene(scene)) {
        std::cerr << "vhf-trainer: " << runtime.scenes().unknownSceneMessage(scene) << '\n';
        return 2;
    }

    HttpPolling http(runtime);
    WindowSettings settings;
    // Scripts and screenshots repeat exactly: no waiting for the screen, and sound goes to the
    // null output, which advances with the manual clock and records what played.
    bool scripted = !run.script.empty() || !run.screenshot.empty();
    settings.audio = !scripted;
    settings.vsync = !scripted;
    UrlOpening urls(!scripted);
    std::optional<Engine::NullAudioOutput> silentAudio;
    if (scripted) {
        silentAudio.emplace(Engine::AudioMixer::main(), Engine::NullAudioOutput::Output::RecordOnly);
        silentAudio->attach(runtime);
    }
    std::optional<DesktopApp> app;
    try {
        app.emplace(runtime, settings);
    } catch (WindowError const& e) {
        explainNoWindow(e.what());
        return 1;
    }

    if (!run.script.empty()) {
        Engine::HeadlessRunner runner(runtime);
        Engine::ScriptDriver driver(runner, std::cout);
        if (run.addScriptCommands)
            run.addScriptCommands(driver);
        app->addScriptCommands(driver);
        if (!run.scene.empty() && !runtime.scenes().loadSceneNow(run.scene)) {
            std::cerr << "vhf-trainer: scene '" << run.scene << "' failed to load: " << runtime.scenes().lastLoadError() << '\n';
            return 2;
        }
        return driver.runFile(run.script, std::cerr);
    }

    if (!scene.empty())
        runtime.scenes().loadSceneNow(scene);
    if (!run.screenshot.empty()) {
        Engine::HeadlessRunner runner(runtime);
        int frames = run.frames > 0 ? run.frames : 1;
        for (int i = 0; i < frames; ++i) {
            app->pumpEvents();
            runner.step();
            app->draw();
            app->present();
        }
        try {
            app->saveScreenshot(run.screenshot);
        } catch (std::runtime_error const& e) {
            std::cerr << "vhf-trainer: " << e.what() << '\n';
            return 1;
        }
        return 0;
    }
    app->run(run.frames);
    return 0;
}

}
