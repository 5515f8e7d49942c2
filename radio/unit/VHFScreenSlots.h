#pragma once

#include "radio/unit/VHFScreens.h"

namespace Simulation::VHF {

// The radio's DSC screens, in the order the radio declares them: for each, the device field that
// refers to it, the name of its scene object (the DSC states tell screens apart by that name) and the
// member. `visit(field, objectName, member)` is called once per screen; `member` is a pointer to a
// ScreenRef<S> member of VHFScreens (the radio's screens()), S the screen's class. Scene registration, the panel and the tests
// read this one table. Instantiate it only where the screen classes are whole (dsc/screens/).
template <class Visit>
void forEachVHFDSCScreenSlot(Visit&& visit)
{
    visit("displayDSCMenu", "DisplayDSCMenu", &VHFScreens::displayDSCMenu);
    visit("displayIndividual", "DisplayDSCIndividual", &VHFScreens::displayIndividual);
    visit("displaySetup", "DisplayDSCSetup", &VHFScreens::displaySetup);
    visit("displayAgenda", "DisplayDSCAgenda", &VHFScreens::displayAgenda);
    visit("displayMMSI", "DisplayDSCMMSI", &VHFScreens::displayMMSI);
    visit("displayTrafficFreq", "DisplayDSCTrafficFreq", &VHFScreens::displayTrafficFreq);
    visit("displayTrafficFreqNoManual", "DisplayDSCTrafficFreqNoManual", &VHFScreens::displayTrafficFreqNoManual);
    visit("displayConfirmTrafficFreq", "DisplayDSCConfirmTrafficFreq", &VHFScreens::displayConfirmTrafficFreq);
    visit("displayCall", "DisplayDSCCall", &VHFScreens::displayCall);
    visit("displayShipInDistress", "DisplayDSCShipInDistress", &VHFScreens::displayShipInDistress);
    visit("displayNatureOfDistress", "DisplayDSCNatureOfDistress", &VHFScreens::displayNatureOfDistress);
    visit("displayPosTime", "DisplayDSCPosTime", &VHFScreens::displayPosTime);
    visit("displayDissRelayCall", "DisplayDSCDissRelayCall", &VHFScreens::displayDissRelayCall);
    visit("displayDistressCall", "DisplayDSCDistressCall", &VHFScreens::displayDistressCall);
    visit("displayAllShips", "DisplayDSCAllShips", &VHFScreens::displayAllShips);
    visit("displaySetupInternalTest", "DisplayDSCSetupInternalTest", &VHFScreens::displaySetupInternalTest);
    visit("displaySelfTest", "DisplayDSCSelfTest", &VHFScreens::displaySelfTest);
    visit("displayDisplayTest", "DisplayDSCDisplayTest", &VHFScreens::displayDisplayTest);
    visit("displayDisplayTestInit", "DisplayDSCDisplayTestInit", &VHFScreens::displayDisplayTestInit);
    visit("displayDisplayTestFinal", "DisplayDSCDisplayTestFinal", &VHFScreens::displayDisplayTestFinal);
    visit("displayAlarmTest", "DisplayDSCAlarmTest", &VHFScreens::displayAlarmTest);
    visit("displayAlarmTestInit", "DisplayDSCAlarmTestInit", &VHFScreens::displayAlarmTestInit);
    visit("displayAlarmTestFinal", "DisplayDSCAlarmTestFinal", &VHFScreens::displayAlarmTestFinal);
    visit("displayLoopbackTest", "DisplayDSCLoopbackTest", &VHFScreens::displayLoopbackTest);
    visit("displayPosRequest", "DisplayDSCPosRequest", &VHFScreens::displayPosRequest);
    visit("displayPosSource", "DisplayDSCPosSource", &VHFScreens::displayPosSource);
    visit("displayMMSIAgenda", "DisplayDSCMMSIAgenda", &VHFScreens::displayMMSIAgenda);
    visit("displayMMSIAgendaEdit", "DisplayDSCMMSIAgendaEdit", &VHFScreens::displayMMSIAgendaEdit);
    visit("displayPosTimeEdit", "DisplayDSCPosTimeEdit", &VHFScreens::displayPosTimeEdit);
    visit("displayTxMemory", "DisplayDSCTxMemory", &VHFScreens::displayTxMemory);
    visit("displayRxMemory", "DisplayDSCRxMemory", &VHFScreens::displayRxMemory);
    visit("displayTxMessage", "DisplayDSCTxMessage", &VHFScreens::displayTxMessage);
    visit("displayRxMessage", "DisplayDSCRxMessage", &VHFScreens::displayRxMessage);
    visit("displayRxTraffic", "DisplayDSCRxTraffic", &VHFScreens::displayRxTraffic);
    visit("displayRxAble", "DisplayDSCRxAble", &VHFScreens::displayRxAble);
    visit("displayRxACK", "DisplayDSCRxACK", &VHFScreens::displayRxACK);
    visit("displayRxMemoryACK", "DisplayDSCRxMessageACK", &VHFScreens::displayRxMemoryACK);
    visit("displayDeniedReason", "DisplayDSCDeniedReason", &VHFScreens::displayDeniedReason);
    visit("displayRxPosRequest", "DisplayDSCRxPosRequest", &VHFScreens::displayRxPosRequest);
    visit("displayDistressCancel", "DisplayDSCDistressCancel", &VHFScreens::displayDistressCancel);
    visit("displayTransmittingCancel", "DisplayDSCCancelTransmitting", &VHFScreens::displayTransmittingCancel);
    visit("displayReportCancel", "DisplayDSCReportingCancel", &VHFScreens::displayReportCancel);
}

}
