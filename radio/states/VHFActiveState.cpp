#include "radio/states/VHFActiveState.h"

#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

VHFActiveState::VHFActiveState(BaseDevice& aDevice)
    : VHFBaseState(aDevice)
{
    buttonsDelegates[VHFButtonIDEnum::POWERONOFF] = [this](float t) { ButtonOffPressed(t); };
}

void VHFActiveState::powerOnOffClickDown()
{
    VHFDevice& vhf = *_device();
    vhf.screens().displayMainFixed->getDisplay().setActive(false);
    vhf.display().show(vhf.screens().displayTurningOff);
    vhf.screens().displayTurningOff->startDownCount();
    vhf.startButtonPressed(VHFButtonIDEnum::POWERONOFF);
}

void VHFActiveState::ButtonOffPressed(float elapsedTime)
{
    if (elapsedTime < BUTTONPRESSEDPOWEROFF)
        return;
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    vhf.screens().displayTurningOff->stopDownCount();
    if (vhf.display().currentDisplay)
        vhf.display().currentDisplay->getDisplay().setActive(false);
    vhf.changeState(VHFStateEvents::VHFOFFEVENT);
}

void VHFActiveState::powerOnOffClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.screens().displayTurningOff->stopDownCount();
    vhf.screens().displayMainFixed->getDisplay().setActive(true);
    vhf.display().show(vhf.screens().displayMain);
    vhf.changeState(VHFStateEvents::VHFONEVENT);
    vhf.display().resetAllDisplays();
    vhf.stopButtonPressed();
}

void VHFActiveState::DimmerClick() { _device()->display().changeDimmer(true); }

void VHFActiveState::DistressClickDown()
{
    VHFDevice& vhf = *_device();
    if (vhf.display().currentDisplayName() == "DisplayDSCDistressCall")
        return;
    vhf.display().show(vhf.screens().displayDistressCall);
    vhf.screens().displayMainFixed->hideChannelLabels();
    vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
    vhf.startButtonPressed(VHFButtonIDEnum::DISTRESS);
    vhf.dsc()._distressButtonPressedFromActiveState = true;
}

void VHFActiveState::PTTClickDown()
{
    VHFDevice& vhf = *_device();
    if (vhf.display().currentDisplayName() != "DisplayMain")
        return;
    vhf.screens().displayMainFixed->setTXLabel(true);
    vhf._isPTTPressed = true;
    if (vhf.channels().currentChannel() && !vhf.channels().currentChannel()->isDuplex()) {
        // On a simplex channel the set cannot hear while it transmits.
        vhf.reception().doStopSQL();
        vhf.screens().displayMainFixed->setRXLabel(false);
        vhf.reception().doStopSignalController();
        vhf.reception().canRecieveRx = false;
    }
}

void VHFActiveState::PTTClickUp()
{
    VHFDevice& vhf = *_device();
    // The release undoes what the press did, judged by the press rather than by the channel now
    // tuned: a scan or dual watch may have moved between simplex and duplex while the key was down,
    // and a mute left in place would keep the radio deaf to every voice after.
    if (!vhf._isPTTPressed)
        return;
    vhf.screens().displayMainFixed->setTXLabel(false);
    vhf._isPTTPressed = false;
    if (!vhf.reception().canRecieveRx) {
        // The press stopped the signal watcher. A scan or dual watch that a signal was holding waits
        // for the watcher to call the channel quiet, so with the squelch closed a new one is started;
        // otherwise the radio would sit on the channel for good once the station has finished.
        bool wasReceiving = vhf.reception().isReceivingSignal();
        vhf.reception().isReceivingSignal(false);
        vhf.reception().playSQL(true);
        vhf.reception().canRecieveRx = true;
        if (wasReceiving && !vhf.reception().isReceivingSignal())
            vhf.reception().startSignalController();
    }
}

void VHFActiveState::buttonPressed(VHFButtonIDEnum buttonID, float elapsedTime)
{
    auto it = buttonsDelegates.find(buttonID);
    if (it != buttonsDelegates.end() && it->second)
        it->second(elapsedTime);
}

void VHFActiveState::GPSState(bool state) { _device()->setGPSState(state); }

void VHFActiveState::playSQL() { _device()->reception().playSQL(true); }

}
