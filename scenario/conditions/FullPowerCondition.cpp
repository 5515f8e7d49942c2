/*
 * Matches channel number and power setting together, so the right channel on the wrong power does
 * not hold.
 */
#include "scenario/conditions/FullPowerCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool FullPowerCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = radioOn();
    // The current channel may be null and is dereferenced just below.
    if (!radio || !radio->channels().currentChannel())
        return false;
    auto const& tuned = *radio->channels().currentChannel();
    return tuned.channelNumber() == channel && tuned.fullPower() == fullPower;
}

}
