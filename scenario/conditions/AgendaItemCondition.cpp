/*
 * Searches the radio's address book for an entry with the expected MMSI.
 */
#include "scenario/conditions/AgendaItemCondition.h"

#include "radio/unit/VHFDevice.h"

#include <algorithm>

namespace Simulation::Scenario {

bool AgendaItemCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    // The address book pointer is tested before MMSIAgenda() is used; null entries are passed over
    // below.
    if (!radio || !item || !radio->_MMSIAgenda)
        return false;
    return std::ranges::any_of(radio->MMSIAgenda().getAgenda(), [this](auto const& entry) { return entry && entry->mmsi() == item->mmsi(); });
}

}
