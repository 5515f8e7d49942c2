#include "dsc/VHFWaitingACKState.h"
#include "dsc/VHFDSCSendingCancelDistressState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

VHFWaitingACKState::VHFWaitingACKState(BaseDevice& aDevice)
    : VHFActiveState(aDevice)
{
    buttonsDelegates[VHFButtonIDEnum::CLR] = [this](float t) { ButtonCLRPressed(t); };
}

void VHFWaitingACKState::initState()
{
    VHFDevice& vhf = *_device();
    if (vhf.screens().displayMainFixed)
        vhf.screens().displayMainFixed->getDisplay().setActive(true);
    vhf.reception().startSQL();
    vhf.reception().playSQL(true);
    vhf.channels().updateChannelInterface();
}

void VHFWaitingACKState::endState()
{
    VHFActiveState::endState();
    VHFDevice& vhf = *_device();
    if (auto* main = vhf.screens().displayMain.get()) {
        if (isAckDistress) {
            main->stopDistressBlink();
            main->stopSendingBlink();
        } else {
            main->stopIndividualBlink();
            main->stopTestBlink();
        }
        main->stopWaitingACKBlink();
        // An acknowledgement may end the wait while CLR is still held: the countdown and the hold
        // end with the wait instead of running on over the main screen.
        main->stopCancelDownCount();
    }
    if (vhf.buttonID == VHFButtonIDEnum::CLR)
        vhf.stopButtonPressed();
    // Harmless when no circuit runs; a distress wait never outlives its circuit.
    vhf.dsc().stopDistressCircuit();
}

bool VHFWaitingACKState::onCancelQuestion() const { return _device()->display().currentDisplayName() == "DisplayDSCDistressCancel"; }

void VHFWaitingACKState::ClrClickDown()
{
    VHFDevice& vhf = *_device();
    if (isAckDistress)
        vhf.display().show(vhf.screens().displayDistressCancel);
    else
        vhf.startButtonPressed(VHFButtonIDEnum::CLR);
}

void VHFWaitingACKState::ButtonCLRPressed(float elapsedTime)
{
    if (isAckDistress)
        return;
    VHFDevice& vhf = *_device();
    if (elapsedTime >= kCancelHold) {
        if (vhf.screens().displayMain)
            vhf.screens().displayMain->stopCancelDownCount();
        vhf.changeState(VHFStateEvents::VHFONEVENT);
        vhf.stopButtonPressed();
        return;
    }
    if (vhf.screens().displayMain)
        vhf.screens().displayMain->startCancelDownCount();
}

void VHFWaitingACKState::ClrClickUp()
{
    VHFDevice& vhf = *_device();
    if (isAckDistress) {
        if (vhf.screens().displayMain)
            vhf.screens().displayMain->stopSendingBlink();
        return;
    }
    vhf.stopButtonPressed();
    if (vhf.screens().displayMain)
        vhf.screens().displayMain->stopCancelDownCount();
}

void VHFWaitingACKState::UpClickDown()
{
    VHFDevice& vhf = *_device();
    if (isAckDistress && onCancelQuestion())
        DSCMenuSteps::pointerBack(vhf);
}

void VHFWaitingACKState::DownClickDown()
{
    VHFDevice& vhf = *_device();
    if (isAckDistress && onCancelQuestion())
        DSCMenuSteps::pointerForward(vhf);
}

void VHFWaitingACKState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    if (!isAckDistress || !onCancelQuestion() || !vhf.display().currentDisplay)
        return;
    if (vhf.display().currentDisplay->currentOption() == 1) {
        // The cancel is built from the alert being waited for, so it goes with the trainee to the
        // cancel state; without it the pause would end in a report of a cancel never sent.
        auto alert = std::dynamic_pointer_cast<DSCMessages::DistressMessage>(distressMessage);
        vhf.display().show(vhf.screens().displayTransmittingCancel);
        vhf.changeState(VHFStateEvents::VHFCANCELDISTRESSEVENT);
        if (auto* cancel = vhf.currentState(); cancel && cancel->className() == "VHFDSCSendingCancelDistressState")
            static_cast<VHFDSCSendingCancelDistressState*>(cancel)->distressMessage = alert;
        return;
    }
    vhf.display().show(vhf.screens().displayMain);
    if (vhf.screens().displayMain)
        vhf.screens().displayMain->showWaitingDistress();
}

void VHFWaitingACKState::powerOnOffClickUp()
{
    // A short press of POWER does not switch off, nor give up the wait.
    VHFDevice& vhf = *_device();
    if (vhf.screens().displayTurningOff)
        vhf.screens().displayTurningOff->stopDownCount();
    vhf.display().show(vhf.screens().displayMain);
    if (vhf.screens().displayMainFixed)
        vhf.screens().displayMainFixed->getDisplay().setActive(true);
    vhf.stopButtonPressed();
    if (!vhf.screens().displayMain)
        return;
    if (isAckDistress) {
        vhf.screens().displayMain->stopSendingBlink();
        vhf.screens().displayMain->showWaitingDistress();
    } else {
        vhf.screens().displayMain->showWaitingIndiv(DSCMessage);
    }
}

}
