/*
 * Lets the trainee grant or refuse a position request: UP and DOWN move the option pointer, and
 * ENT acts on the option chosen, then fires VHFONEVENT to leave.
 */
#include "dsc/VHFManualPosRequestState.h"

#include "dsc/DSCCallRules.h"
#include "dsc/DSCMenuSteps.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFManualPosRequestState::MenuDSCClickUp() { DSCMenuSteps::leaveByDSCKey(*_device()); }

void VHFManualPosRequestState::UpClickDown() { DSCMenuSteps::pointerBack(*_device()); }

void VHFManualPosRequestState::DownClickDown() { DSCMenuSteps::pointerForward(*_device()); }

void VHFManualPosRequestState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    // Option 1 has its meaning on this screen only, so ENT under another one is ignored.
    if (!vhf.display().currentDisplay || vhf.display().currentDisplayName() != "DisplayDSCRxPosRequest")
        return;
    // Another option, or no request held, sends and logs nothing but still leaves.
    if (vhf.display().currentDisplay->currentOption() == 1 && message) {
        // Where the ship is now, which may differ from where it was when the request arrived.
        std::shared_ptr<DSCMessages::DSCMessage> reply = DSCCallRules::positionAnswer(*message, vhf.currentPosTimeData());
        vhf.dsc().sendMessage(reply);
        vhf.logs().txMemoryOthersMessages.emplace_back(reply);
    }
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

}
