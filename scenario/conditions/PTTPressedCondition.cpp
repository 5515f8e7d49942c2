/*
 * Polls the key and, depending on `released`, holds during the press or after it. initCondition
 * clears what earlier polls remembered and looks up the message that gates the step, so it must
 * run before the step's first evaluation.
 */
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
        // Latches once the message has ended, if the key was up at its end or is up now. A key
        // held across the end must first be seen up.
        m_upSinceMessage = m_upSinceMessage || !m_message->pttHeldAtEnd || !held;
        if (!m_upSinceMessage)
            return false;
    }
    if (!released)
        return held;
    auto const* tuned = radio ? radio->channels().currentChannel().get() : nullptr;
    std::string const channel = tuned ? tuned->channelNumber() : std::string();
    bool const fullPower = tuned && tuned->fullPower();
    if (held) {
        m_seenHeld = true;
        m_heldChannel = channel;
        m_heldFullPower = fullPower;
        return false;
    }
    // After a press on 16, tuning to 13 stops this holding; going back to 16 at the same power
    // makes it hold again.
    return m_seenHeld && channel == m_heldChannel && fullPower == m_heldFullPower;
}

void PTTPressedCondition::initCondition(ScenarioManager& manager)
{
    m_seenHeld = false;
    m_heldChannel.clear();
    m_upSinceMessage = false;
    Scenario* scenario = manager.scenario.get();
    m_message = scenario && scenario->currentStep ? scenario->currentStep->messageWaitedFor() : nullptr;
}

}
