// The trainer's entry point: the desktop window, or a headless run driven by a script.

#include "apps/vhf-trainer/Scenes.h"
#include "apps/vhf-trainer/TestScenes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioScriptCommands.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/input/PointerCommands.h"
#include "engine/script/ScriptDriver.h"
#include "engine/services/Application.h"
#include "engine/services/HttpClient.h"
#include "engine/services/HttpScriptCommands.h"
#include "learning/QuizScriptCommands.h"
#include "radio/bench/RadioScriptCommands.h"
#include "scenario/ScenarioCheck.h"
#include "scenario/ScenarioScriptCommands.h"
#include "world/WorldScriptCommands.h"
#ifdef VHF_HAVE_DESKTOP
#include "platform/desktop/DesktopMain.h"
#endif

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

// The exit status of a start on a data folder another trainer holds.
constexpr int kExitFolderInUse = 3;

// Filled by parse, then read by main and runHeadless; main may still turn headless on afterwards.
// An empty string means the option was not given, and so does 0 in frames, since parse refuses any
// number below 1.
struct Options {
    bool headless { false };
    bool window { false };
    std::string script;
    std::string scene;
    std::string screenshot;
    int frames { 0 };
    bool help { false };
    bool version { false };
    bool checkScenarios { false };
    std::optional<std::string> checkFile; // none: the shipped documents
};

// The caller picks the stream: standard output when help was asked for, standard error after a bad
// command line.
void printUsage(std::ostream& out)
{
    out << "usage: vhf-trainer [--scene NAME] [--screenshot FILE --frames N]\n"
           "       vhf-trainer --headless --script FILE   (FILE may be - for standard input)\n"
           "       vhf-trainer --window --script FILE     (a script with a window: adds screenshot FILE)\n"
           "       vhf-trainer --check-scenarios [FILE]   (checks FILE or the shipped scenarios and dialogs)\n"
           "       vhf-trainer --version | --help\n"
           "environment: VHF_TRAINER_DATA=FOLDER keeps the trainee's files there (made when missing)\n";
}

// The scenes --scene and a script's `scene` line can open: the trainee's on one line of the help,
// the small ones made for testing the engine and the driver on another.
void printScenes(std::ostream& out)
{
    // This runtime exists only to collect the registered names; no scene is loaded. Reading them
    // back from it keeps the help in step with what registerScenes really registers.
    Engine::Runtime runtime;
    registerScenes(runtime);
    auto const& forTesting = testSceneNames();
    std::string trainee, testing;
    // The registered names drive the loop, so a name that testSceneNames has but the runtime lacks
    // is not printed.
    for (std::string const& name : runtime.scenes().sceneNames())
        (std::find(forTesting.begin(), forTesting.end(), name) == forTesting.end() ? trainee : testing) += ' ' + name;
    out << "scenes:" << trainee << "\n";
    out << "scenes for testing:" << testing << "\n";
}

// Reads the arguments from left to right and stops at the first bad one, returning false with the
// reason in error; options then keeps whatever was read before it. When an option is repeated, the
// later value wins.
bool parse(int argc, char** argv, Options& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value. It captures i by reference, so the loop
        // then skips that argument. The value may begin with a dash, which is what lets "--script
        // -" mean standard input; it also means "--scene --headless" asks for a scene named
        // "--headless".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--window")
            options.window = true;
        else if (arg == "--script") {
            if (!value(options.script))
                return false;
        } else if (arg == "--scene") {
            if (!value(options.scene))
                return false;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot))
                return false;
        } else if (arg == "--frames") {
            std::string n;
            if (!value(n))
                return false;
            // The number must use up the whole argument: for "12x" end stops at the x, and the
            // option is refused. Text with no leading number, or a number too large for an int,
            // sets ec; "0" and "-4" convert but fail the lower limit.
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), options.frames);
            if (ec != std::errc {} || end != n.data() + n.size() || options.frames < 1) {
                error = "--frames needs a whole number of 1 or more, not '" + n + "'";
                return false;
            }
        } else if (arg == "--check-scenarios") {
            options.checkScenarios = true;
            // The file is optional, so the next argument is taken only if it does not begin with a
            // dash: in "--check-scenarios --headless" checkFile stays unset and --headless is read
            // as its own option. A file whose name begins with a dash has to be written as a path,
            // such as ./-name.
            if (i + 1 < argc && argv[i + 1][0] != '-')
                options.checkFile = argv[++i];
        } else if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--version")
            options.version = true;
        else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

// The script commands every run has, with or without a window.
void addTrainerCommands(Engine::ScriptDriver& driver)
{
    Engine::addPointerCommands(driver);
    Engine::addAudioCommands(driver);
    Engine::addHttpCommands(driver);
    Simulation::VHF::addRadioCommands(driver);
    Simulation::addWorldCommands(driver);
    Simulation::Scenario::addScenarioCommands(driver);
    addQuizCommands(driver);
}

// Returns the process's exit status: 2 if a scene is unknown or fails to load, 0 after a run
// without a script, otherwise what the script driver returns. The runtime is declared first
// because the runner, the sound output and the driver are built around it, and so are destroyed
// before it.
int runHeadless(Options const& options)
{
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    // Sound advances and is recorded as it would play; web requests move on once a frame.
    Engine::NullAudioOutput audio(Engine::AudioMixer::main(), Engine::NullAudioOutput::Output::RecordOnly);
    audio.attach(runtime);
    Engine::HttpClient::main().attach(runtime);
    registerScenes(runtime);
    Engine::ScriptDriver driver(runner, std::cout);
    addTrainerCommands(driver);
    // Scripts written for a window run headless too; their screenshots are what cannot.
    driver.addCommand("screenshot", "screenshot FILE", [](Engine::ScriptDriver::Context&) {
        throw Engine::ScriptError("screenshot needs a window: run the script with --window instead of --headless");
    });

    if (options.script.empty()) {
        // Without a script, open the scene and run it for the frames asked (one by default).
        std::string scene = options.scene.empty() ? firstSceneName() : options.scene;
        // Asked before loading so that a mistyped name and a scene that fails to load give
        // different messages.
        if (!runtime.scenes().hasScene(scene)) {
            std::cerr << "vhf-trainer: " << runtime.scenes().unknownSceneMessage(scene) << '\n';
            return 2;
        }
        if (!runtime.scenes().loadSceneNow(scene)) {
            std::cerr << "vhf-trainer: scene '" << scene << "' failed to load: " << runtime.scenes().lastLoadError() << '\n';
            return 2;
        }
        // With "--frames 5" five frames run; without the option frames is 0 and one runs.
        runner.runFrames(options.frames > 0 ? options.frames : 1);
        return 0;
    }
    // With a script, a scene is optional; if given, it is loaded before the script's first line
    // runs.
    if (!options.scene.empty()) {
        if (!runtime.scenes().hasScene(options.scene)) {
            std::cerr << "vhf-trainer: " << runtime.scenes().unknownSceneMessage(options.scene) << '\n';
            return 2;
        }
        if (!runtime.scenes().loadSceneNow(options.scene)) {
            std::cerr << "vhf-trainer: scene '" << options.scene << "' failed to load: " << runtime.scenes().lastLoadError() << '\n';
            return 2;
        }
    }
    return driver.runFile(options.script, std::cerr);
}

}

// The order matters: help, version and the scenario check answer and leave before the data folder
// is locked, so they work while another trainer holds it. The option conflicts are settled next,
// then the lock is taken, and only then does a run start.
int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parse(argc, argv, options, error)) {
        std::cerr << "vhf-trainer: " << error << '\n';
        printUsage(std::cerr);
        return 2;
    }
    if (options.help) {
        printUsage(std::cout);
        printScenes(std::cout);
        return 0;
    }
    if (options.version) {
        std::cout << "vhf-trainer " << Engine::Application::version() << "\n";
        return 0;
    }
    if (options.checkScenarios)
        return Simulation::Scenario::runScenarioCheck(options.checkFile, std::cout);
    // This comes before the conflict checks so that they see the final mode: "--script a
    // --screenshot b" becomes headless here and is refused below, while adding --window lets it
    // through.
    if (!options.headless && !options.script.empty() && !options.window)
        options.headless = true; // a script always runs headless unless a window asks for it
    if (options.headless && options.window) {
        std::cerr << "vhf-trainer: --headless and --window cannot be used together; choose one\n";
        return 2;
    }
    if (options.headless && !options.screenshot.empty()) {
        std::cerr << "vhf-trainer: --screenshot needs a window; leave out --headless\n";
        return 2;
    }
    if (options.headless && options.script.empty() && options.scene.empty()) {
        std::cerr << "vhf-trainer: --headless needs --script FILE (or --scene NAME to check that a scene loads)\n";
        return 2;
    }
    // One trainer per data folder, taken before anything in the folder is opened, and held until
    // the trainer ends.
    Engine::DataFolderLock::Result folderState {};
    std::string folderWhy;
    // The pointer has to stay in main's scope, since both kinds of run start and finish inside it.
    // Only the InUse result changes what follows.
    std::shared_ptr<Engine::DataFolderLock> folderLock = Engine::DataFolderLock::hold(Engine::Paths::dataFolder(), folderState, folderWhy);
    if (folderState == Engine::DataFolderLock::Result::InUse) {
        // A headless run has no screen to explain itself on, so it ends here with a status
        // different from the 2 of a refused command line.
        if (options.headless) {
            bool const spanish = Engine::Application::systemLanguage() == Engine::SystemLanguage::Spanish;
            std::cerr << "vhf-trainer: "
                      << (spanish ? "el entrenador ya está abierto con la carpeta de datos " : "the trainer is already running with the data folder ")
                      << Engine::Paths::dataFolder().string() << '\n';
            return kExitFolderInUse;
        }
        // The window says so on its first screen, with its Exit button; not a line of the log
        // goes into the other trainer's folder.
        Engine::Log::setFileEnabled(false);
    }
    if (options.headless)
        return runHeadless(options);
#ifdef VHF_HAVE_DESKTOP
    // The window gets the same scene registration and script commands as a headless run, passed as
    // functions for it to call. The scene, screenshot and script may be empty and frames may be 0,
    // each meaning not given.
    Desktop::DesktopRun run;
    run.scene = options.scene;
    run.firstScene = firstSceneName();
    run.screenshot = options.screenshot;
    run.frames = options.frames;
    run.script = options.script;
    run.registerScenes = registerScenes;
    run.addScriptCommands = addTrainerCommands;
    return Desktop::runDesktop(run);
#else
    std::cerr << "vhf-trainer: this build has no desktop front end; use --headless --script FILE\n";
    return 1;
#endif
}
