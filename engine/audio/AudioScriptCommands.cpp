/*
 * Registers a script command that prints the mixer's play history, one line for each play shown,
 * by reading a copy of the records and changing nothing.
 */
#include "engine/audio/AudioScriptCommands.h"

#include "engine/audio/AudioMixer.h"
#include "engine/script/ScriptDriver.h"

#include <cstdio>
#include <ostream>

namespace Engine {

void addAudioCommands(ScriptDriver& driver)
{
    driver.addCommand("audio", "usage: audio [all]", [](ScriptDriver::Context& context) {
        bool all = false;
        // Anything but no argument or the single word "all" raises the usage error.
        if (context.args.size() == 1 && context.args[0] == "all")
            all = true;
        else if (!context.args.empty())
            throw ScriptError("usage: audio [all]");
        int shown = 0;
        for (auto const& play : AudioMixer::main().history()) {
            if (!all && !play.playing())
                continue;
            char levels[64];
            std::snprintf(levels, sizeof levels, "volume %.2f, peak %.2f", static_cast<double>(play.volume), static_cast<double>(play.peak));
            context.out << play.clip << " on " << play.source << ": " << levels << (play.playing() ? "" : ", ended") << '\n';
            ++shown;
        }
        // Also printed for "all" when the history is empty.
        if (shown == 0)
            context.out << "no sound playing\n";
    });
}

}
