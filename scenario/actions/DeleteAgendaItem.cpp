/*
 * Takes at most one entry out of the radio's address book, matched by MMSI.
 */
#include "scenario/actions/DeleteAgendaItem.h"

#include "radio/unit/VHFDevice.h"

#include <algorithm>

namespace Simulation::Scenario {

Engine::Routine DeleteAgendaItem::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        auto& entries = radio->MMSIAgenda().getAgenda();
        // A null `item` matches nothing and null entries are passed over; later duplicates stay.
        auto first = std::ranges::find_if(entries, [this](auto const& entry) { return item && entry && entry->mmsi() == item->mmsi(); });
        if (first != entries.end())
            entries.erase(first);
    }
    return oneFrame();
}

}
