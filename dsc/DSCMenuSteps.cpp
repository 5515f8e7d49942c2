/*
 * Moves the option pointer, leaves menus and switches the position source for the DSC states,
 * acting on the radio passed in and storing nothing itself. Both ways to the channel screen end in
 * the same state change; they differ in whether the screens are reset before or after the main one
 * is shown. Going back a page resets just the screen being left.
 */
#include "dsc/DSCMenuSteps.h"

#include "radio/model/Constants.h"
#include "radio/screens/Display.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void DSCMenuSteps::pointerBack(VHFDevice& vhf)
{
    if (Display* shown = vhf.display().currentDisplay.get())
        vhf.display().movePointerBackwards(shown->currentOption(), shown->numberOfOptions());
}

void DSCMenuSteps::pointerForward(VHFDevice& vhf)
{
    if (Display* shown = vhf.display().currentDisplay.get())
        vhf.display().movePointerForward(shown->currentOption(), shown->numberOfOptions());
}

void DSCMenuSteps::toMainScreen(VHFDevice& vhf)
{
    vhf.display().resetAllDisplays();
    vhf.display().show(vhf.screens().displayMain);
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void DSCMenuSteps::leaveByDSCKey(VHFDevice& vhf)
{
    vhf.display().show(vhf.screens().displayMain);
    vhf.display().resetAllDisplays();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void DSCMenuSteps::usePositionSource(VHFDevice& vhf, int source)
{
    bool const manual = source == Constants::POS_SOURCE_MANUAL;
    vhf.posSourceMode(source);
    // The record and both labels hang on the same test, so a source other than manual takes the
    // GPS record and the GPS mark.
    vhf.currentPosTimeData(manual ? vhf.ManualPosTimeData() : vhf.GPSPosTimeData());
    if (vhf.screens().displayMainFixed) {
        vhf.screens().displayMainFixed->setManualLabel(manual);
        vhf.screens().displayMainFixed->setGPSLabel(!manual);
    }
}

void DSCMenuSteps::toPreviousScreen(VHFDevice& vhf, Display* previousPage)
{
    if (Display* shown = vhf.display().currentDisplay.get())
        shown->resetCurrentOption();
    vhf.display().setDisplay(previousPage);
}

}
