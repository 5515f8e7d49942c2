/*
 * Turns a radio event into a condition: initCondition() hooks the radio's report, the callback
 * stores it in `done`, and evaluation returns the last value stored.
 */
#include "scenario/conditions/DistressCancelCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool DistressCancelCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    return done;
}

void DistressCancelCondition::initCondition(ScenarioManager& manager)
{
    // The callback captures `this`, so it must not run after the condition is destroyed.
    if (VHF::VHFDevice* radio = manager._VHFDevice.get())
        m_hook.install(manager, *radio, &VHF::VHFDevice::distressCancelDLG, *this, [this](bool isDone) { checkDistressCancel(isDone); });
}

void DistressCancelCondition::checkDistressCancel(bool isDone) { done = isDone; }

}
