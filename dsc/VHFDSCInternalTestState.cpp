/*
 * Runs the internal tests as a small state machine whose position is the name of the screen shown.
 * ENT looks that name up and calls the step for it: the list opens a test, a start screen starts
 * or leaves it, and a finished test goes back to the list and calls the radio's hook with true.
 * The display and alarm tests have start and final screens, while the self and loopback tests
 * start as soon as they are chosen. The alarm sound is stopped whenever the state ends, whatever
 * screen was shown.
 */
#include "dsc/VHFDSCInternalTestState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/screens/DSCScreens.h"
#include "engine/audio/AudioSource.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

namespace {
    // The values are matched against the screen's option numbers, counted from 1, so SelfTest is 1
    // and TestExit is 6; if the screen's options are reordered, this list must follow.
    enum TestMenuOption { SelfTest = 1,
        DisplayTest,
        AlarmTest,
        LoopbackTest,
        TestPrevious,
        TestExit };
    enum StartOption { Start = 1,
        StartPrevious };

}

// Goes back first and reports second, so the hook runs after the step back to the test list. An
// unset hook is skipped.
template <class Hook>
void VHFDSCInternalTestState::finishTest(Hook const& report)
{
    onPrevPageClick(_device()->screens().displaySetupInternalTest.display());
    if (report)
        report(true);
}

template <class Running>
void VHFDSCInternalTestState::startOrLeave(Display& startScreen, Display* runningScreen, Running&& running)
{
    switch (startScreen.currentOption()) {
    case Start:
        _device()->display().setDisplay(runningScreen);
        running();
        break;
    case StartPrevious:
        onPrevPageClick(_device()->screens().displaySetupInternalTest.display());
        break;
    default:
        break;
    }
}

void VHFDSCInternalTestState::endState()
{
    VHFActiveState::endState();
    stopAlarm();
}

void VHFDSCInternalTestState::stopAlarm()
{
    auto const& alarm = _device()->audioSourceDSCDistress;
    if (!alarm)
        return;
    // The alarm test sets the source to loop; clearing that keeps a later play of it from
    // repeating.
    alarm->loop = false;
    alarm->stop();
}

void VHFDSCInternalTestState::MenuDSCClickUp()
{
    auto& vhf = *_device();
    if (vhf.display().currentDisplayName() == "DisplayDSCAlarmTestInit")
        stopAlarm();
    DSCMenuSteps::leaveByDSCKey(vhf);
}

void VHFDSCInternalTestState::UpClickUp() { DSCMenuSteps::pointerBack(*_device()); }

void VHFDSCInternalTestState::DownClickUp() { DSCMenuSteps::pointerForward(*_device()); }

void VHFDSCInternalTestState::EntClickDown()
{
    // Read once, so one press runs one step at most, and the screen that step shows waits for the
    // next press. DisplayDSCDisplayTestInit has no branch, so ENT does nothing during the display
    // run, which ends through notifyDLG instead.
    std::string const shown = _device()->display().currentDisplayName();
    if (shown == "DisplayDSCSetupInternalTest")
        analizeDisplayDSCSetupInternalTest();
    else if (shown == "DisplayDSCSelfTest")
        analizeDisplayDSCSelfTest();
    else if (shown == "DisplayDSCDisplayTest")
        analizeDisplayDSCDisplayTest();
    else if (shown == "DisplayDSCDisplayTestFinal")
        analizeDisplayDSCDisplayTestFinal();
    else if (shown == "DisplayDSCAlarmTest")
        analizeDisplayDSCAlarmTest();
    else if (shown == "DisplayDSCAlarmTestInit")
        analizeDisplayDSCAlarmTestInit();
    else if (shown == "DisplayDSCAlarmTestFinal")
        analizeDisplayDSCAlarmTestFinal();
    else if (shown == "DisplayDSCLoopbackTest")
        analizeDisplayDSCLoopbackTest();
}

void VHFDSCInternalTestState::analizeDisplayDSCSetupInternalTest()
{
    auto& vhf = *_device();
    switch (vhf.screens().displaySetupInternalTest.display()->currentOption()) {
    case SelfTest:
        vhf.display().show(vhf.screens().displaySelfTest);
        vhf.screens().displaySelfTest->startTest();
        break;
    case DisplayTest:
        vhf.display().show(vhf.screens().displayDisplayTest);
        break;
    case AlarmTest:
        vhf.display().show(vhf.screens().displayAlarmTest);
        break;
    case LoopbackTest:
        vhf.display().show(vhf.screens().displayLoopbackTest);
        vhf.screens().displayLoopbackTest->startTest();
        break;
    case TestPrevious:
        onPrevPageClick(vhf.screens().displaySetup.display());
        // Setup is handled by another state, so the state has to change along with the screen; the
        // four tests above stay within this one.
        vhf.changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
        break;
    case TestExit:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCInternalTestState::analizeDisplayDSCSelfTest()
{
    auto& vhf = *_device();
    if (!vhf.screens().displaySelfTest->canFinish())
        return;
    vhf.display().show(vhf.screens().displaySetupInternalTest);
    if (vhf.selfTestDLG)
        vhf.selfTestDLG(true);
}

void VHFDSCInternalTestState::analizeDisplayDSCDisplayTest()
{
    auto& vhf = *_device();
    startOrLeave(*vhf.screens().displayDisplayTest.display(), vhf.screens().displayDisplayTestInit.display(), [&] {
        // Set before startTest, so the handler is in place however soon the run ends. It captures
        // only this and nothing local, because it can be called after this function has returned.
        vhf.screens().displayDisplayTestInit->notifyDLG = [this] { entClickDisplayTestInit(); };
        vhf.screens().displayDisplayTestInit->startTest();
    });
}

void VHFDSCInternalTestState::entClickDisplayTestInit()
{
    auto& vhf = *_device();
    vhf.screens().displayDisplayTestInit->stopTest();
    vhf.display().show(vhf.screens().displayDisplayTestFinal);
}

void VHFDSCInternalTestState::analizeDisplayDSCDisplayTestFinal() { finishTest(_device()->displayTestDLG); }

void VHFDSCInternalTestState::analizeDisplayDSCAlarmTest()
{
    auto& vhf = *_device();
    startOrLeave(*vhf.screens().displayAlarmTest.display(), vhf.screens().displayAlarmTestInit.display(), [&] {
        vhf.screens().displayAlarmTestInit->startTest();
        // With no enabled source the test still goes on, only without sound. Once started, the
        // alarm loops until stopAlarm.
        if (auto const& alarm = vhf.audioSourceDSCDistress; alarm && alarm->isActiveAndEnabled()) {
            alarm->loop = true;
            alarm->play();
        }
    });
}

void VHFDSCInternalTestState::analizeDisplayDSCAlarmTestInit()
{
    auto& vhf = *_device();
    if (!vhf.screens().displayAlarmTestInit->canPressEnt())
        return;
    stopAlarm();
    vhf.display().show(vhf.screens().displayAlarmTestFinal);
}

void VHFDSCInternalTestState::analizeDisplayDSCAlarmTestFinal() { finishTest(_device()->alarmAudioTestDLG); }

void VHFDSCInternalTestState::analizeDisplayDSCLoopbackTest()
{
    auto& vhf = *_device();
    if (!vhf.screens().displayLoopbackTest->canPressEnt())
        return;
    // Loopback has no final screen: the press that ends the run also reports it.
    finishTest(vhf.loopbackTestDLG);
}

void VHFDSCInternalTestState::onPrevPageClick(Display* previousPage) { DSCMenuSteps::toPreviousScreen(*_device(), previousPage); }

void VHFDSCInternalTestState::onExitClick() { DSCMenuSteps::toMainScreen(*_device()); }

}
