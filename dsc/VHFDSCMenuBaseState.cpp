/*
 * Gives menu states one pointer step per press of UP or DOWN. Pressing starts the radio's
 * held-button handling; releasing stops it and then moves the pointer, so a long hold still moves
 * it only once.
 */
#include "dsc/VHFDSCMenuBaseState.h"
#include "dsc/DSCMenuSteps.h"

#include "radio/screens/Display.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

VHFDSCMenuBaseState::VHFDSCMenuBaseState(BaseDevice& aDevice)
    : VHFActiveState(aDevice)
{
    // Assigned after the base constructor has run, so these empty handlers replace any it set for
    // UP and DOWN.
    buttonsDelegates[VHFButtonIDEnum::UP] = [this](float t) { ButtonUpPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::DOWN] = [this](float t) { ButtonDownPressed(t); };
}

void VHFDSCMenuBaseState::initState()
{
    VHFDevice& vhf = *_device();
    // With no screen shown there is no option to read, so the pointer is left alone.
    if (vhf.display().currentDisplay)
        vhf.display().checkPointer(vhf.display().currentDisplay->currentOption());
}

void VHFDSCMenuBaseState::UpClickDown() { _device()->startButtonPressed(VHFButtonIDEnum::UP); }

void VHFDSCMenuBaseState::UpClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    DSCMenuSteps::pointerBack(vhf);
}

void VHFDSCMenuBaseState::DownClickDown() { _device()->startButtonPressed(VHFButtonIDEnum::DOWN); }

void VHFDSCMenuBaseState::DownClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    DSCMenuSteps::pointerForward(vhf);
}

void VHFDSCMenuBaseState::onExitClick() { DSCMenuSteps::toMainScreen(*_device()); }

void VHFDSCMenuBaseState::onPrevPageClick(Display* previousPage) { DSCMenuSteps::toPreviousScreen(*_device(), previousPage); }

}
