#include "dsc/DSCStates.h"

#include "dsc/VHFDSCInternalTestState.h"
#include "dsc/VHFDSCMenuManualSetState.h"
#include "dsc/VHFDSCMenuPosTimeEditState.h"
#include "dsc/VHFDSCMenuSetupState.h"
#include "dsc/VHFDSCMenuState.h"
#include "dsc/VHFDSCMenuTxPosTimeEditState.h"
#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/VHFDSCResumeCallState.h"
#include "dsc/VHFDSCSendingCancelDistressState.h"
#include "dsc/VHFDSCStateInProgress.h"
#include "dsc/VHFManualPosRequestState.h"
#include "dsc/VHFReceptionState.h"
#include "dsc/VHFWaitingACKState.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void registerDSCStates(VHFDevice& radio)
{
    auto dsc = [&radio](std::string_view event, char const* name) {
        radio.registerState(std::string(event), std::make_unique<VHFDSCStateInProgress>(radio, name));
    };
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCEVENT), std::make_unique<VHFDSCMenuState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCTXEVENT), std::make_unique<VHFDSCMenuTxState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCMANUALSETEVENT), std::make_unique<VHFDSCMenuManualSetState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCSETUPEVENT), std::make_unique<VHFDSCMenuSetupState>(radio));
    dsc(VHFStateEvents::VHFMENUDSCMMSIAGENDAEVENT, "VHFDSCMenuMMSIAgendaState");
    dsc(VHFStateEvents::VHFMENUDSCMMSIAGENDAEDITEVENT, "VHFDSCMenuMMSIAgendaEditState");
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCPOSTIMEEDITEVENT), std::make_unique<VHFDSCMenuPosTimeEditState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCINTERNALTESTEVENT), std::make_unique<VHFDSCInternalTestState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFDSCRESUMECALLEVENT), std::make_unique<VHFDSCResumeCallState>(radio));
    dsc(VHFStateEvents::VHFMENUDSCLOGEVENT, "VHFDSCMenuLogState");
    dsc(VHFStateEvents::VHFMENUDSCLOGRXACKEVENT, "VHFDSCMenuLogRxACKState");
    radio.registerState(std::string(VHFStateEvents::VHFRECEPTIONEVENT), std::make_unique<VHFReceptionState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFWAITINGACKEVENT), std::make_unique<VHFWaitingACKState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMANUALPOSREQUESTEVENT), std::make_unique<VHFManualPosRequestState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFCANCELDISTRESSEVENT), std::make_unique<VHFDSCSendingCancelDistressState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCTXPOSTIMEEDITEVENT), std::make_unique<VHFDSCMenuTxPosTimeEditState>(radio));
}

}
