/*
 * Gives scripts the commands that load, feed and end a scenario without a person at the controls.
 * Commands that act on the running scene fetch its ScenarioManager through one helper, so the sea
 * scene has to be loaded before them; seed, analytics and scenariofiles do without it. Misuse ends
 * in a ScriptError, and a command that succeeds writes what it did to the script's output.
 */
#include "scenario/ScenarioScriptCommands.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "engine/core/DataFile.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/script/ScriptDriver.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "scenario/ScenarioDocuments.h"
#include "scenario/ScenarioManager.h"
#include "scenario/SimulationOption.h"
#include "scenario/Timer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

namespace Simulation::Scenario {

namespace {
    // Searches at every use instead of keeping a manager, since a scene load between two commands
    // can replace it. The command name only serves the error text, as in "countdown: no sea
    // scene".
    ScenarioManager& manager(Engine::ScriptDriver::Context& ctx, char const* command)
    {
        auto* found = ctx.runtime.findObjectOfType<ScenarioManager>();
        if (!found)
            throw Engine::ScriptError(std::string(command) + ": no sea scene");
        return *found;
    }
}

void addScenarioCommands(Engine::ScriptDriver& driver)
{
    driver.addCommand("scenario", "usage: scenario ID (-1 for free practice)", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1)
            throw Engine::ScriptError("usage: scenario ID (-1 for free practice)");
        // The lower bound of -1 lets free practice through, and the upper one is the largest int,
        // so the cast keeps the number as written.
        int id = static_cast<int>(Engine::ScriptDriver::wholeNumber(ctx.args[0], -1, std::numeric_limits<int>::max(), "scenario: ID (-1 for free practice)"));
        // The choice lives in the application state, made with the main menu as when the trainer starts.
        if (!GameManager::instance()) {
            // Asking for the scene does not make it at once; the step after it gives the load a
            // frame to happen in.
            ctx.runtime.scenes().loadScene(Constants::MAIN_MENU_SCENE);
            ctx.runner.step();
        }
        // Looked up again, because the main menu may only just have made it.
        GameManager* gm = GameManager::instance();
        if (!gm)
            throw Engine::ScriptError("scenario: the application state could not be made");
        // Both ids are set before the load is asked for, so the scene finds them in place when it
        // starts.
        gm->scenarioid = id;
        gm->currentScenario = id;
        ctx.runtime.scenes().loadScene("Simulation");
        // The load happens at the end of one frame; the scene starts in the next.
        ctx.runner.step();
        ctx.runner.step();
        // Asked only after both steps, when the load has been tried and its error, if there is
        // one, is known.
        if (!ctx.runtime.scenes().lastLoadError().empty())
            throw Engine::ScriptError("scene 'Simulation' failed to load: " + ctx.runtime.scenes().lastLoadError());
        ctx.out << "scenario " << id << " loaded (scenarioid " << gm->scenarioid << ", currentScenario " << gm->currentScenario << ")\n";
    });
    driver.addCommand("scenariofiles", "usage: scenariofiles SCENARIOS.xml [DIALOGS.xml]", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.empty() || ctx.args.size() > 2)
            throw Engine::ScriptError("usage: scenariofiles SCENARIOS.xml [DIALOGS.xml]");
        // A missing second argument leaves the dialogs path empty, and it is passed on like that.
        // Both file checks come before useScenarioDocumentFiles, so a mistyped path leaves the
        // documents in use as they were.
        std::filesystem::path scenarios = ctx.driver.resolve(ctx.args[0]);
        std::filesystem::path dialogs = ctx.args.size() > 1 ? ctx.driver.resolve(ctx.args[1]) : std::filesystem::path();
        if (!std::filesystem::is_regular_file(scenarios))
            throw Engine::ScriptError("scenariofiles: no file " + scenarios.string());
        if (!dialogs.empty() && !std::filesystem::is_regular_file(dialogs))
            throw Engine::ScriptError("scenariofiles: no file " + dialogs.string());
        useScenarioDocumentFiles(scenarios, dialogs);
        ctx.out << "scenarios read from " << ctx.args[0] << '\n';
    });
    driver.addCommand("autoresponse", "usage: autoresponse on|off", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1 || (ctx.args[0] != "on" && ctx.args[0] != "off"))
            throw Engine::ScriptError("usage: autoresponse on|off");
        manager(ctx, "autoresponse").scenario->NPCAutoResponse(ctx.args[0] == "on");
        ctx.out << "automatic answers: " << ctx.args[0] << '\n';
    });
    driver.addCommand("seed", "usage: seed N", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1)
            throw Engine::ScriptError("usage: seed N");
        // The bounds are those of std::uint32_t, 0 to 4294967295, so the cast cannot change the
        // seed that is then reported.
        auto seed = static_cast<std::uint32_t>(Engine::ScriptDriver::wholeNumber(ctx.args[0], 0, std::numeric_limits<std::uint32_t>::max(), "seed: N"));
        Engine::Random::setSeed(seed);
        ctx.out << "random draws seeded with " << seed << '\n';
    });
    driver.addCommand("analytics", "usage: analytics", [](Engine::ScriptDriver::Context& ctx) {
        std::string why;
        // Two outcomes without bytes are kept apart: a reason in why is an error, while no bytes
        // and no reason counts as no events and prints "analytics: none".
        auto bytes = Engine::DataFile::read(Engine::Analytics::eventFile(), why);
        if (!why.empty())
            throw Engine::ScriptError("analytics: the event file is not read: " + why);
        std::istringstream events(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
        std::string line;
        int count = 0;
        while (std::getline(events, line))
            ctx.out << "analytics: " << line << '\n', ++count;
        if (count == 0)
            ctx.out << "analytics: none\n";
    });
    driver.addCommand("startscenario", "usage: startscenario", [](Engine::ScriptDriver::Context& ctx) {
        // Calls the manager directly instead of clicking a button, as the answer command does.
        manager(ctx, "startscenario").scenarioStart();
        ctx.out << "start pressed\n";
    });
    // Whether the countdown runs: the time it loses over a wait, in whole seconds (its ticks are
    // half a second apart, so a wait of whole seconds shows the same figure on every run).
    driver.addCommand("countdown", "usage: countdown SECONDS", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1)
            throw Engine::ScriptError("usage: countdown SECONDS");
        double seconds = Engine::ScriptDriver::parseNumber(ctx.args[0]);
        if (seconds <= 0 || seconds > ctx.runner.maxAdvance())
            throw Engine::ScriptError("countdown needs a wait of more than zero seconds, not '" + ctx.args[0] + "'");
        Timer* timer = manager(ctx, "countdown").timer.get();
        if (!timer)
            throw Engine::ScriptError("countdown: the sea scene has no countdown");
        float before = timer->secondsLeft;
        ctx.runner.advance(seconds);
        // The countdown falls, so the earlier figure comes first: 60 before and 57 after gives 3.
        // lround rounds halves away from zero, so a loss of 2.5 is reported as 3, and a stopped
        // countdown gives 0.
        long fell = std::lround(before - timer->secondsLeft);
        ctx.out << "countdown: fell " << fell << " s in " << ctx.args[0] << " s (" << (timer->running() ? "running" : "stopped") << ")\n";
    });
    // The screen's panels on demand, as the scenario's own actions and conditions would raise them.
    driver.addCommand("question", "usage: question ID", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1)
            throw Engine::ScriptError("usage: question ID");
        // Starts at 0, as there is no question that stands for "none" the way -1 stands for free
        // practice.
        int id = static_cast<int>(Engine::ScriptDriver::wholeNumber(ctx.args[0], 0, std::numeric_limits<int>::max(), "question: ID"));
        manager(ctx, "question").panels().loadQuestion(id);
        ctx.out << "question " << id << " shown\n";
    });
    driver.addCommand("scenarioend", "usage: scenarioend approved|failed", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1 || (ctx.args[0] != "approved" && ctx.args[0] != "failed"))
            throw Engine::ScriptError("usage: scenarioend approved|failed");
        ScenarioManager& m = manager(ctx, "scenarioend");
        if (ctx.args[0] == "approved")
            m.scenarioApproved();
        else
            m.scenarioFailed();
        ctx.out << "scenario " << ctx.args[0] << '\n';
    });
    // Clicks the right (or a wrong) option of the question panel shown, by the flag the panel
    // gave it: the options are shuffled at every load, so a script cannot know their places.
    driver.addCommand("answer", "usage: answer right|wrong", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1 || (ctx.args[0] != "right" && ctx.args[0] != "wrong"))
            throw Engine::ScriptError("usage: answer right|wrong");
        bool const right = ctx.args[0] == "right";
        // Tries the tags Option0 to Option3 in turn and takes the first that fits. Buttons that
        // are absent or hidden are passed over, so a question with fewer options works, and with
        // no panel shown the loop runs out into the error below.
        for (int k = 0; k < 4; ++k) {
            Engine::GameObject* button = ctx.runtime.findWithTag("Option" + std::to_string(k));
            if (!button || !button->activeInHierarchy())
                continue;
            auto* option = button->getComponent<SimulationOption>();
            // Only the value 1 counts as right. Comparing that result with the wanted one serves
            // both words: for "wrong", an option with isCorrect 0 gives false against false and is
            // taken.
            if (!option || (option->isCorrect == 1) != right)
                continue;
            Engine::Text const* text = option->optionText.get();
            ctx.out << "answer " << ctx.args[0] << ": " << (text ? text->text : std::string()) << '\n';
            // The option's text is printed before this, as the click may change the panel. The
            // click goes through the script's own click command, by the button's name, and the
            // return keeps a second option from being clicked.
            ctx.driver.runLine("click " + button->name());
            return;
        }
        throw Engine::ScriptError("answer: no question shown with a " + ctx.args[0] + " option");
    });
}

}
