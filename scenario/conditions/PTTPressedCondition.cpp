#include "scenario/conditions/PTTPressedCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"

namespace Simulation::Scenario {

bool PTTPressedCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    bool held = radio && radio->_isPTTPressed;
    if (m_message) {
        if (!m_message->isFinished)
            return false;
        m_upSinceMessage = m_upSinceMessage || !m_message->pttHeldAtEnd || !held;
        if (!m_upSinceMessage)
            return false;
    }
    if (!released)
        return held;
    if (held)
        m_seenHeld = true;
    return m_seenHeld && !held;
}

void PTTPressedCondition::initCondition(ScenarioManager& manager)
{
    m_seenHeld = false;
    m_upSinceMessage = false;
    Scenario* scenario = manager.scenario.get();
    m_message = scenario && scenario->currentStep ? scenario->currentStep->messageWaitedFor() : nullptr;
}

}
