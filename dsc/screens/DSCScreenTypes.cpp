#include "dsc/screens/DSCScreenTypes.h"

#include "dsc/screens/DSCScreens.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFScreenSlots.h"

#include <type_traits>

namespace Simulation::VHF {

void registerDSCScreenTypes(Engine::TypeRegistry& registry, Engine::TypeBuilder<VHFDevice>& device)
{
    registry.add<DisplayDSCMenu, Display>("DisplayDSCMenu");
    registry.add<DisplayDSCIndividual, Display>("DisplayDSCIndividual");
    registry.add<DisplayDSCSetup, Display>("DisplayDSCSetup");
    registry.add<DisplayDSCAgenda, Display>("DisplayDSCAgenda");
    registry.add<DisplayDSCMMSI, Display>("DisplayDSCMMSI");
    registry.add<DisplayDSCTrafficFreq, Display>("DisplayDSCTrafficFreq");
    registry.add<DisplayDSCTrafficFreqNoManual, Display>("DisplayDSCTrafficFreqNoManual");
    registry.add<DisplayDSCConfirmTrafficFreq, Display>("DisplayDSCConfirmTrafficFreq");
    registry.add<DisplayDSCCall, Display>("DisplayDSCCall");
    registry.add<DisplayDSCShipInDistress, Display>("DisplayDSCShipInDistress");
    registry.add<DisplayDSCNatureOfDistress, Display>("DisplayDSCNatureOfDistress");
    registry.add<DisplayDSCPosTime, Display>("DisplayDSCPosTime");
    registry.add<DisplayDSCDissRelayCall, Display>("DisplayDSCDissRelayCall");
    registry.add<DisplayDSCDistressCall, Display>("DisplayDSCDistressCall");
    registry.add<DisplayDSCAllShips, Display>("DisplayDSCAllShips");
    registry.add<DisplayDSCSetupInternalTest, Display>("DisplayDSCSetupInternalTest");
    registry.add<DisplayDSCSelfTest, Display>("DisplayDSCSelfTest");
    registry.add<DisplayDSCDisplayTest, Display>("DisplayDSCDisplayTest");
    registry.add<DisplayDSCDisplayTestInit, Display>("DisplayDSCDisplayTestInit");
    registry.add<DisplayDSCDisplayTestFinal, Display>("DisplayDSCDisplayTestFinal");
    registry.add<DisplayDSCAlarmTest, Display>("DisplayDSCAlarmTest");
    registry.add<DisplayDSCAlarmTestInit, Display>("DisplayDSCAlarmTestInit");
    registry.add<DisplayDSCAlarmTestFinal, Display>("DisplayDSCAlarmTestFinal");
    registry.add<DisplayDSCLoopbackTest, Display>("DisplayDSCLoopbackTest");
    registry.add<DisplayDSCPosRequest, Display>("DisplayDSCPosRequest");
    registry.add<DisplayDSCPosSource, Display>("DisplayDSCPosSource");
    registry.add<DisplayDSCMMSIAgenda, Display>("DisplayDSCMMSIAgenda");
    registry.add<DisplayDSCMMSIAgendaEdit, Display>("DisplayDSCMMSIAgendaEdit");
    registry.add<DisplayDSCPosTimeEdit, Display>("DisplayDSCPosTimeEdit");
    registry.add<DisplayDSCTxMemory, Display>("DisplayDSCTxMemory");
    registry.add<DisplayDSCRxMemory, Display>("DisplayDSCRxMemory");
    registry.add<DisplayDSCTxMessage, Display>("DisplayDSCTxMessage");
    registry.add<DisplayDSCRxMessage, Display>("DisplayDSCRxMessage");
    registry.add<DisplayDSCRxTraffic, Display>("DisplayDSCRxTraffic");
    registry.add<DisplayDSCRxAble, Display>("DisplayDSCRxAble");
    registry.add<DisplayDSCRxACK, Display>("DisplayDSCRxACK");
    registry.add<DisplayDSCRxMessageACK, Display>("DisplayDSCRxMessageACK");
    registry.add<DisplayDSCDeniedReason, Display>("DisplayDSCDeniedReason");
    registry.add<DisplayDSCRxPosRequest, Display>("DisplayDSCRxPosRequest");
    registry.add<DisplayDSCCancelDistress, Display>("DisplayDSCCancelDistress");
    registry.add<DisplayDSCCancelTransmitting, Display>("DisplayDSCCancelTransmitting");
    registry.add<DisplayDSCCancelReport, Display>("DisplayDSCCancelReport");

    forEachVHFDSCScreenSlot([&device](char const* field, char const*, auto member) {
        using Screen = typename std::remove_cvref_t<decltype(std::declval<VHFDevice&>().*member)>::Screen;
        device.reference<Screen>(field, [member](VHFDevice& radio, Engine::WeakRef<Screen> const& screen) { radio.*member = screen; });
    });
}

}
