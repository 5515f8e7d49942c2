/*
 * Adds `item` to the radio's address book without checking here for null or duplicates.
 */
#include "scenario/actions/SetAgendaItem.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

Engine::Routine SetAgendaItem::executeAction(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = bind(manager)) {
        radio->MMSIAgenda().addItem(item);
    }
    return oneFrame();
}

}
