#include "radio/states/VHFOffState.h"

#include "engine/audio/AudioSource.h"

#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDSCServices.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFOffState::initState()
{
    VHFDevice& vhf = *_device();
    vhf.screens().displayMainFixed->getDisplay().setActive(false);
    vhf.screens().displayMain->getDisplay().setActive(false);
    // A radio switched off by a scenario or at approval may be showing a DSC screen; a dead set shows
    // nothing at all.
    if (vhf.display().currentDisplay)
        vhf.display().currentDisplay->getDisplay().setActive(false);
    // A PTT still held ends with the power: its release will reach the off radio, which ignores
    // keys, and the next power-on would come up transmitting and deaf.
    vhf._isPTTPressed = false;
    vhf.reception().canRecieveRx = true;
    vhf.screens().displayMainFixed->setTXLabel(false);
    vhf.reception().isReceivingSignal(false);
    vhf.reception()._SQLastRxCREnabled = false;
    vhf.display().resetAllDisplays();
    vhf.reception().stopSQL();
    // A chunk of voice still sounding would otherwise carry on out of a dead set for a moment.
    for (auto const& [station, source] : vhf.reception().audios)
        if (source)
            source->stop();
    vhf.stopAllRoutines();
    // The DSC alarms, the countdown and the distress circuit end with the power: no alert goes out
    // from a dead set.
    if (vhf.dsc().dscServices)
        vhf.dsc().dscServices->powerOff();
    vhf.display().changeDimmer(false);
    vhf.display()._dimmerStarted = false;
}

void VHFOffState::endState()
{
    VHFDevice& vhf = *_device();
    vhf.startUpdatePos();
    vhf.startCheckGPSStatus();
}

void VHFOffState::powerOnOffClickDown() { _device()->changeState(VHFStateEvents::VHFONEVENT); }

void VHFOffState::GPSState(bool state)
{
    (void)state;
    _device()->setGPSState(false);
}

}
