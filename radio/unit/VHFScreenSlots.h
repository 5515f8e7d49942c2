#pragma once

#include "engine/core/WeakRef.h"
#include "radio/unit/VHFDevice.h"

#include <array>

namespace Simulation::VHF {

// The radio's DSC screens: the device field that refers to each and the name of its scene object (the
// states tell screens apart by that name). Scene registration and the panel read this one table.
struct VHFScreenSlot {
    char const* field;
    char const* objectName;
    Engine::WeakRef<Display> VHFDevice::*member;
};

inline constexpr std::array<VHFScreenSlot, 42> kVHFDSCScreenSlots { {
    { "displayDSCMenu", "DisplayDSCMenu", &VHFDevice::displayDSCMenu },
    { "displayIndividual", "DisplayDSCIndividual", &VHFDevice::displayIndividual },
    { "displaySetup", "DisplayDSCSetup", &VHFDevice::displaySetup },
    { "displayAgenda", "DisplayDSCAgenda", &VHFDevice::displayAgenda },
    { "displayMMSI", "DisplayDSCMMSI", &VHFDevice::displayMMSI },
    { "displayTrafficFreq", "DisplayDSCTrafficFreq", &VHFDevice::displayTrafficFreq },
    { "displayTrafficFreqNoManual", "DisplayDSCTrafficFreqNoManual", &VHFDevice::displayTrafficFreqNoManual },
    { "displayConfirmTrafficFreq", "DisplayDSCConfirmTrafficFreq", &VHFDevice::displayConfirmTrafficFreq },
    { "displayCall", "DisplayDSCCall", &VHFDevice::displayCall },
    { "displayShipInDistress", "DisplayDSCShipInDistress", &VHFDevice::displayShipInDistress },
    { "displayNatureOfDistress", "DisplayDSCNatureOfDistress", &VHFDevice::displayNatureOfDistress },
    { "displayPosTime", "DisplayDSCPosTime", &VHFDevice::displayPosTime },
    { "displayDissRelayCall", "DisplayDSCDissRelayCall", &VHFDevice::displayDissRelayCall },
    { "displayDistressCall", "DisplayDSCDistressCall", &VHFDevice::displayDistressCall },
    { "displayAllShips", "DisplayDSCAllShips", &VHFDevice::displayAllShips },
    { "displaySetupInternalTest", "DisplayDSCSetupInternalTest", &VHFDevice::displaySetupInternalTest },
    { "displaySelfTest", "DisplayDSCSelfTest", &VHFDevice::displaySelfTest },
    { "displayDisplayTest", "DisplayDSCDisplayTest", &VHFDevice::displayDisplayTest },
    { "displayDisplayTestInit", "DisplayDSCDisplayTestInit", &VHFDevice::displayDisplayTestInit },
    { "displayDisplayTestFinal", "DisplayDSCDisplayTestFinal", &VHFDevice::displayDisplayTestFinal },
    { "displayAlarmTest", "DisplayDSCAlarmTest", &VHFDevice::displayAlarmTest },
    { "displayAlarmTestInit", "DisplayDSCAlarmTestInit", &VHFDevice::displayAlarmTestInit },
    { "displayAlarmTestFinal", "DisplayDSCAlarmTestFinal", &VHFDevice::displayAlarmTestFinal },
    { "displayLoopbackTest", "DisplayDSCLoopbackTest", &VHFDevice::displayLoopbackTest },
    { "displayPosRequest", "DisplayDSCPosRequest", &VHFDevice::displayPosRequest },
    { "displayPosSource", "DisplayDSCPosSource", &VHFDevice::displayPosSource },
    { "displayMMSIAgenda", "DisplayDSCMMSIAgenda", &VHFDevice::displayMMSIAgenda },
    { "displayMMSIAgendaEdit", "DisplayDSCMMSIAgendaEdit", &VHFDevice::displayMMSIAgendaEdit },
    { "displayPosTimeEdit", "DisplayDSCPosTimeEdit", &VHFDevice::displayPosTimeEdit },
    { "displayTxMemory", "DisplayDSCTxMemory", &VHFDevice::displayTxMemory },
    { "displayRxMemory", "DisplayDSCRxMemory", &VHFDevice::displayRxMemory },
    { "displayTxMessage", "DisplayDSCTxMessage", &VHFDevice::displayTxMessage },
    { "displayRxMessage", "DisplayDSCRxMessage", &VHFDevice::displayRxMessage },
    { "displayRxTraffic", "DisplayDSCRxTraffic", &VHFDevice::displayRxTraffic },
    { "displayRxAble", "DisplayDSCRxAble", &VHFDevice::displayRxAble },
    { "displayRxACK", "DisplayDSCRxACK", &VHFDevice::displayRxACK },
    { "displayRxMemoryACK", "DisplayDSCRxMessageACK", &VHFDevice::displayRxMemoryACK },
    { "displayDeniedReason", "DisplayDSCDeniedReason", &VHFDevice::displayDeniedReason },
    { "displayRxPosRequest", "DisplayDSCRxPosRequest", &VHFDevice::displayRxPosRequest },
    { "displayDistressCancel", "DisplayDSCDistressCancel", &VHFDevice::displayDistressCancel },
    { "displayTransmittingCancel", "DisplayDSCCancelTransmitting", &VHFDevice::displayTransmittingCancel },
    { "displayReportCancel", "DisplayDSCReportingCancel", &VHFDevice::displayReportCancel },
} };

}
