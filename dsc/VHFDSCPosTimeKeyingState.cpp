#include "dsc/VHFDSCPosTimeKeyingState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFDSCPosTimeKeyingState::MenuDSCClickDown() { DSCMenuSteps::leaveByDSCKey(*_device()); }

bool VHFDSCPosTimeKeyingState::isValidValue()
{
    DisplayDSCPosTimeEntry* screen = entryScreen();
    return screen && PosTimeKeying::isValidValue(*screen);
}

void VHFDSCPosTimeKeyingState::createNewPosTime()
{
    if (DisplayDSCPosTimeEntry* screen = entryScreen())
        keying.createNewPosTime(*screen);
}

}
