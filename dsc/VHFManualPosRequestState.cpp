#include "dsc/VHFManualPosRequestState.h"

#include "dsc/DSCCallRules.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFManualPosRequestState::MenuDSCClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.display().setDisplay(vhf.screens().displayMain.get());
    vhf.display().resetAllDisplays();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFManualPosRequestState::UpClickDown()
{
    VHFDevice& vhf = *_device();
    if (vhf.display().currentDisplay)
        vhf.display().movePointerBackwards(vhf.display().currentDisplay->currentOption(), vhf.display().currentDisplay->numberOfOptions());
}

void VHFManualPosRequestState::DownClickDown()
{
    VHFDevice& vhf = *_device();
    if (vhf.display().currentDisplay)
        vhf.display().movePointerForward(vhf.display().currentDisplay->currentOption(), vhf.display().currentDisplay->numberOfOptions());
}

void VHFManualPosRequestState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    if (!vhf.display().currentDisplay || vhf.display().currentDisplayName() != "DisplayDSCRxPosRequest")
        return;
    if (vhf.display().currentDisplay->currentOption() == 1 && message) {
        // Where the ship is now, which may differ from where it was when the request arrived.
        std::shared_ptr<DSCMessages::DSCMessage> reply = DSCCallRules::positionAnswer(*message, vhf.currentPosTimeData());
        vhf.dsc().sendMessage(reply);
        vhf.logs().txMemoryOthersMessages.emplace_back(reply);
    }
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

}
