#include "engine/services/HttpScriptCommands.h"

#include "engine/script/ScriptDriver.h"
#include "engine/services/HttpClient.h"

#include <chrono>
#include <ostream>
#include <string>

namespace Engine {

void addHttpCommands(ScriptDriver& driver)
{
    driver.addCommand("web", "web [wait [SECONDS]]", [](ScriptDriver::Context& ctx) {
        HttpClient& client = HttpClient::main();
        if (ctx.args.empty()) {
            ctx.out << "requests: " << client.active() << '\n';
            return;
        }
        if (ctx.args[0] != "wait" || ctx.args.size() > 2)
            throw ScriptError("usage: web [wait [SECONDS]]");
        double limit = ctx.args.size() == 2 ? ScriptDriver::parseNumber(ctx.args[1]) : 10.0;
        auto start = std::chrono::steady_clock::now();
        // The game clock moves one frame at a time, so a request's own timeout still counts on it.
        while (client.active() > 0) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit)
                throw ScriptError("web requests still under way after " + std::to_string(limit) + " s of real time");
            client.waitForActivity(20);
            ctx.runner.step();
        }
        ctx.runner.step();
    });
}

}
