#include "scenario/conditions/PTTPressedCondition.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

bool PTTPressedCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    bool held = radio && radio->_isPTTPressed;
    if (!released)
        return held;
    if (held)
        m_seenHeld = true;
    return m_seenHeld && !held;
}

void PTTPressedCondition::initCondition(ScenarioManager&) { m_seenHeld = false; }

}
