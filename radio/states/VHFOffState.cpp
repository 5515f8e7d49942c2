#include "radio/states/VHFOffState.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFOffState::initState()
{
    VHFDevice& vhf = *_device();
    // Each part resets itself, in this order: the display goes dark, reception ends, every timed
    // routine of the radio stops, then the DSC part clears its marks and sounds: no alert goes out
    // from a dead set.
    vhf.display().powerOff();
    // A PTT still held ends with the power: its release will reach the off radio, which ignores
    // keys, and the next power-on would come up transmitting and deaf.
    vhf._isPTTPressed = false;
    vhf.reception().powerOff();
    vhf.stopAllRoutines();
    vhf.dsc().powerOff();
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
