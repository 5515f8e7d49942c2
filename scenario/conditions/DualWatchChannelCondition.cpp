/*
 * Compares only the stored watch channel, so the result does not depend on dual watch actually
 * running.
 */
#include "scenario/conditions/DualWatchChannelCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool DualWatchChannelCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    return radio && radio->scan()._watchChannel == watchChannel;
}

}
