#pragma once

#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

class Display;

// The internal test menu and its four tests (self, display, alarm, loopback). Each test that the
// trainee takes to its end is reported to the radio's hook for it.
class VHFDSCInternalTestState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCInternalTestState"; }

    void initState() override { }
    // Leaving the tests in any way (DSC/MENU, POWER, DISTRESS, a call) silences the alarm test.
    void endState() override;
    void MenuDSCClickUp() override;
    void EntClickDown() override;
    void UpClickUp() override;
    void DownClickUp() override;

    void analizeDisplayDSCSetupInternalTest();
    void analizeDisplayDSCSelfTest();
    void analizeDisplayDSCDisplayTest();
    void analizeDisplayDSCDisplayTestFinal();
    void analizeDisplayDSCAlarmTest();
    void analizeDisplayDSCAlarmTestInit();
    void analizeDisplayDSCAlarmTestFinal();
    void analizeDisplayDSCLoopbackTest();
    // The display test's run has ended.
    void entClickDisplayTestInit();
    void onPrevPageClick(Display* previousPage);
    void onExitClick();

private:
    void stopAlarm();
    // A test taken to its end: back to the test list, the test reported to its hook.
    template <class Hook>
    void finishTest(Hook const& report);
    // A test's start screen: START shows the test running (then `running` starts it), PREVIOUS goes
    // back to the test list.
    template <class Running>
    void startOrLeave(Display& startScreen, Display* runningScreen, Running&& running);
};

}
