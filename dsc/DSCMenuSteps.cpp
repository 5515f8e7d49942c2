#include "dsc/DSCMenuSteps.h"

#include "radio/screens/Display.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void DSCMenuSteps::pointerBack(VHFDevice& vhf)
{
    if (Display* shown = vhf.currentDisplay.get())
        vhf.movePointerBackwards(shown->currentOption(), shown->numberOfOptions());
}

void DSCMenuSteps::pointerForward(VHFDevice& vhf)
{
    if (Display* shown = vhf.currentDisplay.get())
        vhf.movePointerForward(shown->currentOption(), shown->numberOfOptions());
}

void DSCMenuSteps::toMainScreen(VHFDevice& vhf)
{
    vhf.resetAllDisplays();
    vhf.setDisplay(vhf.screens().displayMain.get());
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void DSCMenuSteps::leaveByDSCKey(VHFDevice& vhf)
{
    vhf.setDisplay(vhf.screens().displayMain.get());
    vhf.resetAllDisplays();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void DSCMenuSteps::toPreviousScreen(VHFDevice& vhf, Display* previousPage)
{
    if (Display* shown = vhf.currentDisplay.get())
        shown->resetCurrentOption();
    vhf.setDisplay(previousPage);
}

}
