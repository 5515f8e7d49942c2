/*
 * Gives the states that key a position and time their way out to the main channel screen, and
 * passes the checking and conversion of fields to PosTimeKeying on the screen the derived state
 * supplies.
 */
#include "dsc/VHFDSCPosTimeKeyingState.h"

#include "dsc/screens/DSCScreens.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFDSCPosTimeKeyingState::MenuDSCClickDown()
{
    VHFDevice& vhf = *_device();
    vhf.display().setDisplay(vhf.screens().displayMain.get());
    vhf.display().resetAllDisplays();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

bool VHFDSCPosTimeKeyingState::isValidValue()
{
    DisplayDSCPosTimeEntry* screen = entryScreen();
    // Without an entry screen nothing is valid; createNewPosTime then leaves the keyed values as
    // they were.
    return screen && PosTimeKeying::isValidValue(*screen);
}

void VHFDSCPosTimeKeyingState::createNewPosTime()
{
    if (DisplayDSCPosTimeEntry* screen = entryScreen())
        keying.createNewPosTime(*screen);
}

}
