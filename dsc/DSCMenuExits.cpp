/*
 * Leaves a DSC menu by resetting option pointers before the display switches; the way to the
 * channel screen then also changes the radio's state, while the way back requests no change.
 */
#include "dsc/DSCMenuExits.h"

#include "radio/screens/Display.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void DSCMenuExits::toMainScreen(VHFDevice& vhf)
{
    vhf.resetAllDisplays();
    vhf.setDisplay(vhf.screens().displayMain.get());
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void DSCMenuExits::toPreviousScreen(VHFDevice& vhf, Display* previousPage)
{
    if (Display* shown = vhf.currentDisplay.get())
        shown->resetCurrentOption();
    vhf.setDisplay(previousPage);
}

}
