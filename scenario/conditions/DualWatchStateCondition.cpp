/*
 * Checks the radio's current state against the expected dual-watch setting, with an optional time
 * limit counted from initCondition().
 */
#include "scenario/conditions/DualWatchStateCondition.h"

#include "engine/core/Time.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool DualWatchStateCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    if (!radio)
        return false;
    auto const* state = radio->currentState();
    bool watching = state && state->className() == "VHFDualWatchState";
    // With `dwOn` false the watch channel is ignored, and a radio without a current state counts
    // as not watching.
    bool holds = dwOn ? watching && radio->scan()._watchChannel == watchChannel : !watching;
    if (!holds && isTimeEnabled && timeOver())
        manager.scenarioFailed("dualwatch");
    return holds;
}

void DualWatchStateCondition::initCondition(ScenarioManager&) { startTime = Engine::Time::realtimeSinceStartup(); }

bool DualWatchStateCondition::timeOver() const { return Engine::Time::realtimeSinceStartup() - startTime > maxTime; }

}
