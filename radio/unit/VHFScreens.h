/*
 * Holds one reference for each of the radio's screens, so that the radio can reach them without
 * including the DSC screen classes. The three screens outside DSC use WeakRef, and the DSC ones
 * use ScreenRef. forEachVHFDSCScreenSlot walks the ScreenRef members through pointers to members,
 * tying each to a field name and a scene object name. A new DSC screen therefore needs its class
 * declared here, a member in the struct and a line in that table.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "radio/screens/ScreenRef.h"

namespace Simulation::VHF {

class DisplayMain;
class DisplayMainFixed;
class DisplayTurningOff;

// The DSC screens: their classes live with DSC calling (dsc/screens/), above the radio unit.
class DisplayDSCMenu;
class DisplayDSCIndividual;
class DisplayDSCSetup;
class DisplayDSCAgenda;
class DisplayDSCMMSI;
class DisplayDSCTrafficFreq;
class DisplayDSCTrafficFreqNoManual;
class DisplayDSCConfirmTrafficFreq;
class DisplayDSCCall;
class DisplayDSCShipInDistress;
class DisplayDSCNatureOfDistress;
class DisplayDSCPosTime;
class DisplayDSCDissRelayCall;
class DisplayDSCDistressCall;
class DisplayDSCAllShips;
class DisplayDSCSetupInternalTest;
class DisplayDSCSelfTest;
class DisplayDSCDisplayTest;
class DisplayDSCDisplayTestInit;
class DisplayDSCDisplayTestFinal;
class DisplayDSCAlarmTest;
class DisplayDSCAlarmTestInit;
class DisplayDSCAlarmTestFinal;
class DisplayDSCLoopbackTest;
class DisplayDSCPosRequest;
class DisplayDSCPosSource;
class DisplayDSCMMSIAgenda;
class DisplayDSCMMSIAgendaEdit;
class DisplayDSCPosTimeEdit;
class DisplayDSCTxMemory;
class DisplayDSCRxMemory;
class DisplayDSCTxMessage;
class DisplayDSCRxMessage;
class DisplayDSCRxTraffic;
class DisplayDSCRxAble;
class DisplayDSCRxACK;
class DisplayDSCRxMessageACK;
class DisplayDSCDeniedReason;
class DisplayDSCRxPosRequest;
// The words stand the other way round in the member that holds this class, displayDistressCancel;
// the same goes for the two classes below.
class DisplayDSCCancelDistress;
class DisplayDSCCancelTransmitting;
class DisplayDSCCancelReport;

// The radio's screens, one each, held by their own classes and set from the scene. The DSC screens'
// classes are only declared here; ScreenRef::display() gives the radio unit each of them as a plain
// screen.
struct VHFScreens {
    // This member keeps DSC in its name, while the other DSC members drop it: displaySetup holds a
    // DisplayDSCSetup.
    ScreenRef<DisplayDSCMenu> displayDSCMenu;
    // May be null: the scan code tests it before touching the indicators, and starts a blink only
    // when it is the current display.
    Engine::WeakRef<DisplayMain> displayMain;
    Engine::WeakRef<DisplayMainFixed> displayMainFixed;
    ScreenRef<DisplayDSCIndividual> displayIndividual;
    ScreenRef<DisplayDSCSetup> displaySetup;
    ScreenRef<DisplayDSCAgenda> displayAgenda;
    ScreenRef<DisplayDSCMMSI> displayMMSI;
    ScreenRef<DisplayDSCTrafficFreq> displayTrafficFreq;
    ScreenRef<DisplayDSCTrafficFreqNoManual> displayTrafficFreqNoManual;
    ScreenRef<DisplayDSCConfirmTrafficFreq> displayConfirmTrafficFreq;
    ScreenRef<DisplayDSCCall> displayCall;
    ScreenRef<DisplayDSCShipInDistress> displayShipInDistress;
    ScreenRef<DisplayDSCNatureOfDistress> displayNatureOfDistress;
    ScreenRef<DisplayDSCPosTime> displayPosTime;
    ScreenRef<DisplayDSCDissRelayCall> displayDissRelayCall;
    ScreenRef<DisplayDSCDistressCall> displayDistressCall;
    ScreenRef<DisplayDSCAllShips> displayAllShips;
    ScreenRef<DisplayDSCSetupInternalTest> displaySetupInternalTest;
    ScreenRef<DisplayDSCSelfTest> displaySelfTest;
    ScreenRef<DisplayDSCDisplayTest> displayDisplayTest;
    ScreenRef<DisplayDSCDisplayTestInit> displayDisplayTestInit;
    ScreenRef<DisplayDSCDisplayTestFinal> displayDisplayTestFinal;
    ScreenRef<DisplayDSCAlarmTest> displayAlarmTest;
    ScreenRef<DisplayDSCAlarmTestInit> displayAlarmTestInit;
    ScreenRef<DisplayDSCAlarmTestFinal> displayAlarmTestFinal;
    ScreenRef<DisplayDSCLoopbackTest> displayLoopbackTest;
    ScreenRef<DisplayDSCPosRequest> displayPosRequest;
    ScreenRef<DisplayDSCPosSource> displayPosSource;
    ScreenRef<DisplayDSCMMSIAgenda> displayMMSIAgenda;
    ScreenRef<DisplayDSCMMSIAgendaEdit> displayMMSIAgendaEdit;
    ScreenRef<DisplayDSCPosTimeEdit> displayPosTimeEdit;
    ScreenRef<DisplayDSCTxMemory> displayTxMemory;
    ScreenRef<DisplayDSCRxMemory> displayRxMemory;
    ScreenRef<DisplayDSCTxMessage> displayTxMessage;
    ScreenRef<DisplayDSCRxMessage> displayRxMessage;
    ScreenRef<DisplayDSCRxTraffic> displayRxTraffic;
    ScreenRef<DisplayDSCRxAble> displayRxAble;
    ScreenRef<DisplayDSCRxACK> displayRxACK;
    // Member and class differ here: the field says RxMemoryACK, while the class and the scene
    // object both say RxMessageACK.
    ScreenRef<DisplayDSCRxMessageACK> displayRxMemoryACK;
    ScreenRef<DisplayDSCDeniedReason> displayDeniedReason;
    ScreenRef<DisplayDSCRxPosRequest> displayRxPosRequest;
    // Like displayMain and displayMainFixed, this one is not in the DSC slot table, so a walk over
    // the table does not visit it.
    Engine::WeakRef<DisplayTurningOff> displayTurningOff;
    ScreenRef<DisplayDSCCancelDistress> displayDistressCancel;
    ScreenRef<DisplayDSCCancelTransmitting> displayTransmittingCancel;
    // Three names meet here: the member is displayReportCancel, the class DisplayDSCCancelReport
    // and the scene object DisplayDSCReportingCancel. The DSC states tell screens apart by the
    // object name, so that is the one to match there.
    ScreenRef<DisplayDSCCancelReport> displayReportCancel;
};

}
