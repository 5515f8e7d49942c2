#pragma once

#include "scenario/conditions/RadioHook.h"
#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the radio reports all four internal tests done.
class InternalTestCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "InternalTestCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // Installs the four test hooks for this step.
    void initCondition(ScenarioManager& manager) override;
    // The radio's reports of each test done.
    void checkSelfTest(bool check);
    void checkDisplayTest(bool check);
    void checkAlarmAudioTest(bool check);
    void checkLoopbackTest(bool check);

    bool selfTestDone { false };
    bool displayTestDone { false };
    bool alarmAudioTestDone { false };
    bool loopbackTestDone { false };

private:
    RadioHook m_selfTest;
    RadioHook m_displayTest;
    RadioHook m_alarmAudioTest;
    RadioHook m_loopbackTest;
};

}
