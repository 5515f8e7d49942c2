#include "dsc/VHFDSCMenuBaseState.h"

#include "radio/screens/Display.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

VHFDSCMenuBaseState::VHFDSCMenuBaseState(BaseDevice& aDevice)
    : VHFActiveState(aDevice)
{
    buttonsDelegates[VHFButtonIDEnum::UP] = [this](float t) { ButtonUpPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::DOWN] = [this](float t) { ButtonDownPressed(t); };
}

void VHFDSCMenuBaseState::initState()
{
    VHFDevice& vhf = *_device();
    if (vhf.display().currentDisplay)
        vhf.display().checkPointer(vhf.display().currentDisplay->currentOption());
}

void VHFDSCMenuBaseState::UpClickDown() { _device()->startButtonPressed(VHFButtonIDEnum::UP); }

void VHFDSCMenuBaseState::UpClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    if (Display* shown = vhf.display().currentDisplay.get())
        vhf.display().movePointerBackwards(shown->currentOption(), shown->numberOfOptions());
}

void VHFDSCMenuBaseState::DownClickDown() { _device()->startButtonPressed(VHFButtonIDEnum::DOWN); }

void VHFDSCMenuBaseState::DownClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    if (Display* shown = vhf.display().currentDisplay.get())
        vhf.display().movePointerForward(shown->currentOption(), shown->numberOfOptions());
}

void VHFDSCMenuBaseState::onExitClick()
{
    VHFDevice& vhf = *_device();
    vhf.display().resetAllDisplays();
    vhf.display().setDisplay(vhf.screens().displayMain.get());
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFDSCMenuBaseState::onPrevPageClick(Display* previousPage)
{
    VHFDevice& vhf = *_device();
    if (Display* shown = vhf.display().currentDisplay.get())
        shown->resetCurrentOption();
    vhf.display().setDisplay(previousPage);
}

}
