#include "scenario/actions/SetVHFDimmerLevel.h"

#include "engine/core/Log.h"
#include "radio/unit/VHFDevice.h"

#include <algorithm>
#include <string>

namespace Simulation::Scenario {

Engine::Routine SetVHFDimmerLevel::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        // A level off the colour table is brought to its nearest end, so that the level the radio
        // holds is one the dimmer key can step on from.
        int last = std::max(0, static_cast<int>(radio->dimmerColors.size()) - 1);
        int level = std::clamp(dimmerLevel, 0, last);
        if (level != dimmerLevel)
            Engine::Log::warning("SetVHFDimmerLevel: level " + std::to_string(dimmerLevel) + " is outside 0 to " + std::to_string(last) + "; " + std::to_string(level) + " is used");
        radio->display().dimmerLevel(level);
    }
    return oneFrame();
}

}
