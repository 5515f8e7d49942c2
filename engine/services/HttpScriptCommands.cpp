#include "engine/services/HttpScriptCommands.h"

#include "engine/script/ScriptDriver.h"
#include "engine/services/HttpClient.h"

#include <chrono>
#include <ostream>
#include <string>

namespace Engine {

void addHttpCommands(ScriptDriver& driver)
{
    driver.addCommand("web", "web [wait|sent [SECONDS]]", [](ScriptDriver::Context& ctx) {
        HttpClient& client = HttpClient::main();
        if (ctx.args.empty()) {
            ctx.out << "requests: " << client.active() << '\n';
            return;
        }
        if ((ctx.args[0] != "wait" && ctx.args[0] != "sent") || ctx.args.size() > 2)
            throw ScriptError("usage: web [wait|sent [SECONDS]]");
        double limit = ctx.args.size() == 2 ? ScriptDriver::number(ctx.args[1], 0, 3600, "web: SECONDS") : 10.0;
        auto start = std::chrono::steady_clock::now();
        auto overdue = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit; };
        if (ctx.args[0] == "sent") {
            // Until every request under way has reached the server, without moving the game clock:
            // a reply that never comes is then left to the request's own timeout in game time.
            while (!client.allSent()) {
                if (overdue())
                    throw ScriptError("web requests still unsent after " + std::to_string(limit) + " s of real time");
                client.waitForActivity(20);
                client.poll();
            }
            return;
        }
        // The game clock moves one frame at a time, so a request's own timeout still counts on it.
        while (client.active() > 0) {
            if (overdue())
                throw ScriptError("web requests still under way after " + std::to_string(limit) + " s of real time");
            client.waitForActivity(20);
            ctx.runner.step();
        }
        ctx.runner.step();
    });
}

}
