#pragma once

// The window the desktop frame benchmarks draw in: one for the whole run, as the trainer has (SDL
// opens the display once per process), with the trainer's shipped scenes registered as the trainer
// registers them (apps/vhf-trainer/Scenes.cpp), the sea scene's overlay using the application's,
// the lessons' and the radio's types too. Runs keep their records in a data folder of their own.

#include "platform/desktop/DesktopApp.h"

#include "app/MainMenuScene.h"
#include "learning/LearningScenes.h"
#include "radio/bench/RadioScenes.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "tests/support/TempFolder.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace BenchDesktop {

// Processor time of the whole process so far, the rasteriser's threads included.
inline double processSeconds()
{
    timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct WindowOptions {
    std::string dataFolderPrefix;
    Engine::LogLevel consoleLevel { Engine::LogLevel::Warning };
    bool hidden { false };
};

struct BenchWindow {
    explicit BenchWindow(WindowOptions const& options)
        : data(options.dataFolderPrefix)
        , runner(runtime)
    {
        Engine::Log::setConsoleLevel(options.consoleLevel);
        Engine::Log::setFileEnabled(false);
        Engine::Paths::setDataFolder(data.path());
        Desktop::WindowSettings settings;
        settings.audio = false;
        settings.vsync = false;
        settings.hidden = options.hidden;
        app.emplace(runtime, settings);
        registerMainMenuScene(runtime);
        registerLearningScenes(runtime);
        installQuiz();
        Simulation::VHF::registerRadioScenes(runtime);
        Simulation::Scenario::registerScenarioScenes(runtime);
        registerSimulationHomeScene(runtime);
    }
    ~BenchWindow() { app.reset(); }
    BenchWindow(BenchWindow const&) = delete;
    BenchWindow& operator=(BenchWindow const&) = delete;

    // The run's records, removed when the window closes (after everything that writes them).
    TestSupport::TempFolder data;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    std::optional<Desktop::DesktopApp> app;
};

}
