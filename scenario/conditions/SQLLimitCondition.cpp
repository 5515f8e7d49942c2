/*
 * Reads the radio straight from the manager on each evaluation. A level equal to `limit` passes;
 * one above it fails the scenario from within the evaluation.
 */
#include "scenario/conditions/SQLLimitCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool SQLLimitCondition::evaluateCondition(ScenarioManager& manager)
{
    VHF::VHFDevice* radio = manager._VHFDevice.get();
    if (!radio)
        return false;
    if (radio->reception().SQLLevel() > static_cast<float>(limit)) {
        manager.scenarioFailed("squelch");
        return false;
    }
    return true;
}

}
