/*
 * Gives the script driver four commands that act on the running sea scene: a DSC call, a change of
 * view, a tap on a model and a change of sky. Each handler checks its arguments and looks its
 * target up afresh on every run, throwing ScriptError when either fails. Otherwise it acts and
 * writes one line of output. The handlers keep no state between runs.
 */
#include "world/WorldScriptCommands.h"

#include "dsc/bench/DSCCallScript.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/script/ScriptDriver.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "world/CameraViewController.h"
#include "world/ChangeSkybox.h"

#include <ostream>

namespace Simulation {

void addWorldCommands(Engine::ScriptDriver& driver)
{
    static constexpr char const* kUsage = "usage: send CLASS [to=MMSI|group:MMSI|all] [category=NAME] [channel=N|none] "
                                          "[mode=NAME] [able=true|false] [nature=NAME] [lat=DEG] [lon=DEG] [utc=HH:mm]";
    driver.addCommand("send", kUsage, [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.empty())
            throw Engine::ScriptError(kUsage);
        VHF::VHFDevice* radio = ctx.runtime.findObjectOfType<VHF::VHFDevice>();
        if (!radio || !radio->channels().currentChannelsTable())
            throw Engine::ScriptError("send: no radio set up in the scene");
        // The radio's own MMSI goes in second place, between the class and the options, so "send X
        // to=all" is parsed as X, own MMSI, to=all.
        std::vector<std::string> args { ctx.args[0], radio->mmsi() };
        args.insert(args.end(), ctx.args.begin() + 1, ctx.args.end());
        auto message = VHF::DSCCallScript::parse(args, radio->mmsi(), *radio->channels().currentChannelsTable());
        std::string heading = "DSC " + std::string(message->className()) + " to "
            + (message->isAllShips() ? std::string("all ships") : message->addressee().addressee());
        // This comes after parsing, so wrong arguments raise an error even with the radio off. An
        // inactive radio is only reported, and no error is thrown.
        VHF::VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState()) {
            ctx.out << heading << ": not sent, the radio is off\n";
            return;
        }
        radio->dsc().sendMessage(message);
        ctx.out << heading << ": sent\n";
    });
    // What the simulation screen's four view buttons do.
    driver.addCommand("view", "usage: view 0|1|2|3", [](Engine::ScriptDriver::Context& ctx) {
        // Exactly one character from 0 to 3 gets through, so the subtraction below gives 0 to 3;
        // "10" and "-1" already fail on their length.
        if (ctx.args.size() != 1 || ctx.args[0].size() != 1 || ctx.args[0][0] < '0' || ctx.args[0][0] > '3')
            throw Engine::ScriptError("usage: view 0|1|2|3");
        auto* views = ctx.runtime.findObjectOfType<CameraViewController>();
        if (!views)
            throw Engine::ScriptError("view: no camera views in the scene");
        views->ChangePosition(ctx.args[0][0] - '0');
        // Prints the view the controller reports, which need not be the number asked for.
        ctx.out << "view: " << views->CurrentView() << '\n';
    });
    // A tap on a model in the 3D scene (an object with a collider, such as the radio's face "VHF" on
    // the dashboard rather than the radio's panel of the same name).
    driver.addCommand("tapmodel", "usage: tapmodel NAME [TIMES]", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.empty() || ctx.args.size() > 2)
            throw Engine::ScriptError("usage: tapmodel NAME [TIMES]");
        int times = ctx.args.size() == 2 ? static_cast<int>(Engine::ScriptDriver::wholeNumber(ctx.args[1], 1, 10, "tapmodel: TIMES")) : 1;
        Engine::GameObject* model = nullptr;
        // Trigger colliders are passed over, and the first match wins when several models share
        // the name.
        for (Engine::Collider* c : ctx.runtime.findObjectsOfType<Engine::Collider>())
            if (!c->isTrigger && c->gameObject().name() == ctx.args[0]) {
                model = &c->gameObject();
                break;
            }
        if (!model)
            throw Engine::ScriptError("tapmodel: no model named '" + ctx.args[0] + "'");
        auto& events = Engine::EventSystem::of(ctx.runtime);
        for (int i = 0; i < times; ++i) {
            // Each tap is a finished press and release with a pointer number of its own: three
            // taps use 900, 901 and 902, and the limit of ten ends at 909.
            events.pointerDownOn(900 + i, *model, glm::vec2(-1.0f));
            events.pointerUpOn(900 + i, *model, glm::vec2(-1.0f));
        }
        ctx.out << "tapped " << ctx.args[0] << ' ' << times << (times == 1 ? " time\n" : " times\n");
    });
    driver.addCommand("sky", "usage: sky day|night", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1 || (ctx.args[0] != "day" && ctx.args[0] != "night"))
            throw Engine::ScriptError("usage: sky day|night");
        auto* sky = ctx.runtime.findObjectOfType<ChangeSkybox>();
        if (!sky)
            throw Engine::ScriptError("sky: no sky looks in the scene");
        sky->ChangeSky(ctx.args[0] == "night");
        // Shows the state read back from the sky: the word night, or the index of the day look.
        ctx.out << "sky: " << (sky->night() ? std::string("night") : std::to_string(sky->dayIndex())) << '\n';
    });
}

}
