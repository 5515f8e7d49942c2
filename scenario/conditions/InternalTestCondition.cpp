/*
 * Collects the radio's four test reports in flags and holds while all four are true. The reports
 * arrive through hooks that initCondition puts on the radio, so it must run before a test can
 * count; evaluation only reads the flags.
 */
#include "scenario/conditions/InternalTestCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool InternalTestCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    return selfTestDone && displayTestDone && alarmAudioTestDone && loopbackTestDone;
}

void InternalTestCondition::initCondition(ScenarioManager& manager)
{
    // Taken from the manager, because this class binds `_device` only during evaluation.
    VHF::VHFDevice* radio = manager._VHFDevice.get();
    if (!radio)
        return;
    m_selfTest.install(manager, *radio, &VHF::VHFDevice::selfTestDLG, *this, [this](bool check) { checkSelfTest(check); });
    m_displayTest.install(manager, *radio, &VHF::VHFDevice::displayTestDLG, *this, [this](bool check) { checkDisplayTest(check); });
    m_alarmAudioTest.install(manager, *radio, &VHF::VHFDevice::alarmAudioTestDLG, *this, [this](bool check) { checkAlarmAudioTest(check); });
    m_loopbackTest.install(manager, *radio, &VHF::VHFDevice::loopbackTestDLG, *this, [this](bool check) { checkLoopbackTest(check); });
}

// The latest report wins: a false after a true clears the flag again, and the condition stops
// holding.
void InternalTestCondition::checkSelfTest(bool check) { selfTestDone = check; }
void InternalTestCondition::checkDisplayTest(bool check) { displayTestDone = check; }
void InternalTestCondition::checkAlarmAudioTest(bool check) { alarmAudioTestDone = check; }
void InternalTestCondition::checkLoopbackTest(bool check) { loopbackTestDone = check; }

}
