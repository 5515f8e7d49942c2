/*
 * Compares the tuned channel with the expected number; a null from radioOn() gives false before
 * channels are read.
 */
#include "scenario/conditions/CurrentChannelCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool CurrentChannelCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = radioOn();
    return radio && radio->channels().isTunedTo(channelNumber);
}

}
