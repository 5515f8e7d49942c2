#pragma once

#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

// The radio's DSC screens, in the order the radio declares them: for each, the device field that
// refers to it, the name of its scene object (the DSC states tell screens apart by that name) and the
// member. `visit(field, objectName, member)` is called once per screen; `member` is a pointer to a
// ScreenRef<S> member of VHFDevice, S the screen's class. Scene registration, the panel and the tests
// read this one table. Instantiate it only where the screen classes are whole (dsc/screens/).
template <class Visit>
void forEachVHFDSCScreenSlot(Visit&& visit)
{
    visit("displayDSCMenu", "DisplayDSCMenu", &VHFDevice::displayDSCMenu);
    visit("displayIndividual", "DisplayDSCIndividual", &VHFDevice::displayIndividual);
    visit("displaySetup", "DisplayDSCSetup", &VHFDevice::displaySetup);
    visit("displayAgenda", "DisplayDSCAgenda", &VHFDevice::displayAgenda);
    visit("displayMMSI", "DisplayDSCMMSI", &VHFDevice::displayMMSI);
    visit("displayTrafficFreq", "DisplayDSCTrafficFreq", &VHFDevice::displayTrafficFreq);
    visit("displayTrafficFreqNoManual", "DisplayDSCTrafficFreqNoManual", &VHFDevice::displayTrafficFreqNoManual);
    visit("displayConfirmTrafficFreq", "DisplayDSCConfirmTrafficFreq", &VHFDevice::displayConfirmTrafficFreq);
    visit("displayCall", "DisplayDSCCall", &VHFDevice::displayCall);
    visit("displayShipInDistress", "DisplayDSCShipInDistress", &VHFDevice::displayShipInDistress);
    visit("displayNatureOfDistress", "DisplayDSCNatureOfDistress", &VHFDevice::displayNatureOfDistress);
    visit("displayPosTime", "DisplayDSCPosTime", &VHFDevice::displayPosTime);
    visit("displayDissRelayCall", "DisplayDSCDissRelayCall", &VHFDevice::displayDissRelayCall);
    visit("displayDistressCall", "DisplayDSCDistressCall", &VHFDevice::displayDistressCall);
    visit("displayAllShips", "DisplayDSCAllShips", &VHFDevice::displayAllShips);
    visit("displaySetupInternalTest", "DisplayDSCSetupInternalTest", &VHFDevice::displaySetupInternalTest);
    visit("displaySelfTest", "DisplayDSCSelfTest", &VHFDevice::displaySelfTest);
    visit("displayDisplayTest", "DisplayDSCDisplayTest", &VHFDevice::displayDisplayTest);
    visit("displayDisplayTestInit", "DisplayDSCDisplayTestInit", &VHFDevice::displayDisplayTestInit);
    visit("displayDisplayTestFinal", "DisplayDSCDisplayTestFinal", &VHFDevice::displayDisplayTestFinal);
    visit("displayAlarmTest", "DisplayDSCAlarmTest", &VHFDevice::displayAlarmTest);
    visit("displayAlarmTestInit", "DisplayDSCAlarmTestInit", &VHFDevice::displayAlarmTestInit);
    visit("displayAlarmTestFinal", "DisplayDSCAlarmTestFinal", &VHFDevice::displayAlarmTestFinal);
    visit("displayLoopbackTest", "DisplayDSCLoopbackTest", &VHFDevice::displayLoopbackTest);
    visit("displayPosRequest", "DisplayDSCPosRequest", &VHFDevice::displayPosRequest);
    visit("displayPosSource", "DisplayDSCPosSource", &VHFDevice::displayPosSource);
    visit("displayMMSIAgenda", "DisplayDSCMMSIAgenda", &VHFDevice::displayMMSIAgenda);
    visit("displayMMSIAgendaEdit", "DisplayDSCMMSIAgendaEdit", &VHFDevice::displayMMSIAgendaEdit);
    visit("displayPosTimeEdit", "DisplayDSCPosTimeEdit", &VHFDevice::displayPosTimeEdit);
    visit("displayTxMemory", "DisplayDSCTxMemory", &VHFDevice::displayTxMemory);
    visit("displayRxMemory", "DisplayDSCRxMemory", &VHFDevice::displayRxMemory);
    visit("displayTxMessage", "DisplayDSCTxMessage", &VHFDevice::displayTxMessage);
    visit("displayRxMessage", "DisplayDSCRxMessage", &VHFDevice::displayRxMessage);
    visit("displayRxTraffic", "DisplayDSCRxTraffic", &VHFDevice::displayRxTraffic);
    visit("displayRxAble", "DisplayDSCRxAble", &VHFDevice::displayRxAble);
    visit("displayRxACK", "DisplayDSCRxACK", &VHFDevice::displayRxACK);
    visit("displayRxMemoryACK", "DisplayDSCRxMessageACK", &VHFDevice::displayRxMemoryACK);
    visit("displayDeniedReason", "DisplayDSCDeniedReason", &VHFDevice::displayDeniedReason);
    visit("displayRxPosRequest", "DisplayDSCRxPosRequest", &VHFDevice::displayRxPosRequest);
    visit("displayDistressCancel", "DisplayDSCDistressCancel", &VHFDevice::displayDistressCancel);
    visit("displayTransmittingCancel", "DisplayDSCCancelTransmitting", &VHFDevice::displayTransmittingCancel);
    visit("displayReportCancel", "DisplayDSCReportingCancel", &VHFDevice::displayReportCancel);
}

}
