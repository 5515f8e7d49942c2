/*
 * Measures how far the position shown by the radio lies from the yacht's own station and holds up
 * to and including `distance`. A missing radio, yacht or StationBoat component means it does not
 * hold.
 */
#include "scenario/conditions/ManualPosHUDCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"
#include "world/RadioStations.h"

namespace Simulation::Scenario {

bool ManualPosHUDCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    Engine::GameObject* yacht = manager.yatch1.get();
    StationBoat* own = yacht ? yacht->getComponent<StationBoat>() : nullptr;
    if (!radio || !own)
        return false;
    auto const& record = radio->currentPosTimeData();
    // With `timeKnown`, an unknown time rejects the record before its position is looked at.
    if (timeKnown && record.isTimeUnknown())
        return false;
    auto const& shown = record.position();
    // The unknown position is nowhere near the yacht, however large the distance allowed.
    if (!shown || shown->isUnknown())
        return false;
    return Position::CalculateDistance(*shown, own->position()) <= distance;
}

}
