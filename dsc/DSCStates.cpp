/*
 * Fills a radio with its DSC states: one object per state, each built on that same radio and
 * handed over under the event that leads to it. Other code then moves between them by event alone,
 * as the internal test does when it calls changeState with VHFMENUDSCSETUPEVENT to reach
 * VHFDSCMenuSetupState. The caller needs none of the state classes' headers.
 */
#include "dsc/DSCStates.h"

#include "dsc/VHFDSCInternalTestState.h"
#include "dsc/VHFDSCMenuLogRxACKState.h"
#include "dsc/VHFDSCMenuLogState.h"
#include "dsc/VHFDSCMenuMMSIAgendaEditState.h"
#include "dsc/VHFDSCMenuMMSIAgendaState.h"
#include "dsc/VHFDSCMenuManualSetState.h"
#include "dsc/VHFDSCMenuPosTimeEditState.h"
#include "dsc/VHFDSCMenuSetupState.h"
#include "dsc/VHFDSCMenuState.h"
#include "dsc/VHFDSCMenuTxPosTimeEditState.h"
#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/VHFDSCResumeCallState.h"
#include "dsc/VHFDSCSendingCancelDistressState.h"
#include "dsc/VHFManualPosRequestState.h"
#include "dsc/VHFReceptionState.h"
#include "dsc/VHFWaitingACKState.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void registerDSCStates(VHFDevice& radio)
{
    // make_unique builds the state now, at registration, not when it is first entered, so a
    // state's constructor must not count on its screen being shown or on a later state of this
    // list being there yet. Ownership passes to the radio with the pointer.
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCEVENT), std::make_unique<VHFDSCMenuState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCTXEVENT), std::make_unique<VHFDSCMenuTxState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCMANUALSETEVENT), std::make_unique<VHFDSCMenuManualSetState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCSETUPEVENT), std::make_unique<VHFDSCMenuSetupState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCMMSIAGENDAEVENT), std::make_unique<VHFDSCMenuMMSIAgendaState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCMMSIAGENDAEDITEVENT), std::make_unique<VHFDSCMenuMMSIAgendaEditState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCPOSTIMEEDITEVENT), std::make_unique<VHFDSCMenuPosTimeEditState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCINTERNALTESTEVENT), std::make_unique<VHFDSCInternalTestState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFDSCRESUMECALLEVENT), std::make_unique<VHFDSCResumeCallState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCLOGEVENT), std::make_unique<VHFDSCMenuLogState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCLOGRXACKEVENT), std::make_unique<VHFDSCMenuLogRxACKState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFRECEPTIONEVENT), std::make_unique<VHFReceptionState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFWAITINGACKEVENT), std::make_unique<VHFWaitingACKState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFMANUALPOSREQUESTEVENT), std::make_unique<VHFManualPosRequestState>(radio));
    radio.registerState(std::string(VHFStateEvents::VHFCANCELDISTRESSEVENT), std::make_unique<VHFDSCSendingCancelDistressState>(radio));
    // Easily mixed up with VHFMENUDSCPOSTIMEEDITEVENT above: the two events differ only by TX, and
    // each leads to its own class.
    radio.registerState(std::string(VHFStateEvents::VHFMENUDSCTXPOSTIMEEDITEVENT), std::make_unique<VHFDSCMenuTxPosTimeEditState>(radio));
}

}
