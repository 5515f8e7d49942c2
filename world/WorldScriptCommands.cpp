#include "world/WorldScriptCommands.h"

#include "dsc/bench/DSCCallScript.h"
#include "engine/core/Runtime.h"
#include "engine/script/ScriptDriver.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"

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
        if (!radio || !radio->currentChannelsTable())
            throw Engine::ScriptError("send: no radio set up in the scene");
        std::vector<std::string> args { ctx.args[0], radio->mmsi() };
        args.insert(args.end(), ctx.args.begin() + 1, ctx.args.end());
        auto message = VHF::DSCCallScript::parse(args, radio->mmsi(), *radio->currentChannelsTable());
        std::string heading = "DSC " + std::string(message->className()) + " to "
            + (message->isAllShips() ? std::string("all ships") : message->addressee().addressee());
        VHF::VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState()) {
            ctx.out << heading << ": not sent, the radio is off\n";
            return;
        }
        radio->sendMessage(message);
        ctx.out << heading << ": sent\n";
    });
}

}
