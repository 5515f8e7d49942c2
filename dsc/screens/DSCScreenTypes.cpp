/*
 * Describes the DSC screens to the scene-type registry: a class is added with its base type and a
 * name, then the members to be reached by name are listed as pairs of a string and a member
 * pointer. Field lists that are long or shared by sibling classes sit in helper templates, while a
 * class built on another DSC screen names it as base and lists just its additions. The last step
 * turns to the radio's own builder and gives it a reference field for the DSC screen slots. The
 * compiler checks the member pointers but not the strings, so renaming a member leaves its
 * registered name as it was.
 */
#include "dsc/screens/DSCScreenTypes.h"

#include "dsc/screens/DSCScreens.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFScreenSlots.h"

#include <type_traits>

namespace Simulation::VHF {

namespace {
    // Lists the labels declared by DisplayDSCCall. B is deduced from the argument, so the
    // builder's exact type need not be spelled out. The relay screen has this class as its base
    // and so does not list these labels again.
    template <class B>
    void callFields(B& builder)
    {
        builder.field("LabelCallType", &DisplayDSCCall::LabelCallType)
            .field("LabelTO", &DisplayDSCCall::LabelTO)
            .field("LabelTrafficChannel", &DisplayDSCCall::LabelTrafficChannel)
            .field("LabelCallChannel", &DisplayDSCCall::LabelCallChannel)
            .field("LabelCallTime", &DisplayDSCCall::LabelCallTime)
            .field("LabelCallTimeInfo", &DisplayDSCCall::LabelCallTimeInfo)
            .field("LabelSetTrafficChannel", &DisplayDSCCall::LabelSetTrafficChannel)
            .field("LabelSetCallType", &DisplayDSCCall::LabelSetCallType);
    }

    // Lists the fields of the digit-entry base. DisplayDSCMMSI, DisplayDSCShipInDistress,
    // DisplayDSCRxMessageACK and DisplayDSCRxAble are registered on top of this type, so a field
    // added here belongs to their common base and should not be repeated in their own lists.
    template <class B>
    void manualSetFields(B& builder)
    {
        builder.field("pointer", &DisplayDSCManualSet::pointer)
            .field("labelManualSet", &DisplayDSCManualSet::labelManualSet)
            .field("labelNextPage", &DisplayDSCManualSet::labelNextPage)
            .field("labelModify", &DisplayDSCManualSet::labelModify)
            .field("labelPrevPage", &DisplayDSCManualSet::labelPrevPage)
            .field("labelExit", &DisplayDSCManualSet::labelExit)
            .field("labelInvalidMMSI", &DisplayDSCManualSet::labelInvalidMMSI)
            .field("pointers", &DisplayDSCManualSet::pointers);
    }
    // Serves DisplayDSCRxTraffic and DisplayDSCRxACK, which are both registered directly on
    // Display and so have no common DSC base to hold these labels. S must be given by the caller
    // because it cannot be deduced from the builder. A member named here has to exist under the
    // same spelling in both classes, or one of the two calls fails to compile.
    template <class S, class B>
    void rxCallFields(B& builder)
    {
        builder.field("labelCallType", &S::labelCallType)
            .field("labelIdShip", &S::labelIdShip)
            .field("LabelTo", &S::LabelTo)
            .field("labelSetTo", &S::labelSetTo)
            .field("labelCategory", &S::labelCategory)
            .field("labelTimePos", &S::labelTimePos)
            .field("labelChTraffic", &S::labelChTraffic)
            .field("labelLatitude", &S::labelLatitude)
            .field("labelLongitude", &S::labelLongitude)
            .field("labelIDShipDistress", &S::labelIDShipDistress)
            .field("labelSetTimePos", &S::labelSetTimePos)
            .field("labelSetLatitude", &S::labelSetLatitude)
            .field("labelSetLongitude", &S::labelSetLongitude);
    }

    // Serves the sent and received log entries, DisplayDSCTxMessage and DisplayDSCRxMessage, in
    // the same way as rxCallFields. Capital and small initials are mixed within the list, and the
    // spelling counts twice: the pointer must name a member of both classes, and the string is the
    // name that gets registered. currentIndex is registered along with the labels.
    template <class S, class B>
    void logMessageFields(B& builder)
    {
        builder.field("LabelCallType", &S::LabelCallType)
            .field("LabelIdShip", &S::LabelIdShip)
            .field("LabelTo", &S::LabelTo)
            .field("labelSetTo", &S::labelSetTo)
            .field("labelSetIdShipDistress", &S::labelSetIdShipDistress)
            .field("labelIDShipDistress", &S::labelIDShipDistress)
            .field("LabelCategory", &S::LabelCategory)
            .field("LabelSetCategory", &S::LabelSetCategory)
            .field("LabelSetTimePos", &S::LabelSetTimePos)
            .field("LabelTimePos", &S::LabelTimePos)
            .field("LabelChTraffic", &S::LabelChTraffic)
            .field("LabelSetLatitude", &S::LabelSetLatitude)
            .field("LabelLatitude", &S::LabelLatitude)
            .field("LabelSetLongitude", &S::LabelSetLongitude)
            .field("LabelLongitude", &S::LabelLongitude)
            .field("labelMessageNumber", &S::labelMessageNumber)
            .field("labelNewMessage", &S::labelNewMessage)
            .field("currentIndex", &S::currentIndex);
    }

    // Lists the fields of the position and time entry, on which DisplayDSCPosTime and
    // DisplayDSCPosTimeEdit are built. The input errors have eight labels of their own, and two
    // fonts are registered beside the labels. The alias S just shortens the member pointers;
    // unlike in the two helpers above, it is not a template parameter.
    template <class B>
    void posTimeFields(B& builder)
    {
        using S = DisplayDSCPosTimeEntry;
        builder.field("pointer", &S::pointer)
            .field("labelConfirm", &S::labelConfirm)
            .field("labelModify", &S::labelModify)
            .field("labelPrev", &S::labelPrev)
            .field("labelExit", &S::labelExit)
            .field("labelLatDeg", &S::labelLatDeg)
            .field("labelLatMin", &S::labelLatMin)
            .field("labelLatHem", &S::labelLatHem)
            .field("labelLonDeg", &S::labelLonDeg)
            .field("labelLonMin", &S::labelLonMin)
            .field("labelLonHem", &S::labelLonHem)
            .field("labelUTCHour", &S::labelUTCHour)
            .field("labelUTCMin", &S::labelUTCMin)
            .field("labelError89", &S::labelError89)
            .field("labelError59", &S::labelError59)
            .field("labelError179", &S::labelError179)
            .field("labelError999", &S::labelError999)
            .field("labelError99", &S::labelError99)
            .field("labelError23", &S::labelError23)
            .field("labelErrorLatHem", &S::labelErrorLatHem)
            .field("labelErrorLongHem", &S::labelErrorLongHem)
            .field("labelLegend", &S::labelLegend)
            .field("fontChessType", &S::fontChessType)
            .field("fontDigital", &S::fontDigital)
            .field("pointers", &S::pointers);
    }
}

// Fills two separate targets: the screen types go to the registry, the slots that refer to them go
// to the device builder. DSC classes that serve as a base are added ahead of the classes built on
// them, an order to keep when inserting a type. A new screen needs an add here, and also an entry
// in the slot list walked at the end if the radio is to hold it; neither follows from the other.
void registerDSCScreenTypes(Engine::TypeRegistry& registry, Engine::TypeBuilder<VHFDevice>& device)
{
    // Screens of call composition, the distress cancel sequence and digit entry, with their labels.
    registry.add<DisplayDSCMenu, Display>("DisplayDSCMenu");
    // No fields to list: this class declares no label members, and its texts are written through
    // the screen's object with a table of names.
    registry.add<DisplayDSCAllShips, Display>("DisplayDSCAllShips");
    registry.add<DisplayDSCIndividual, Display>("DisplayDSCIndividual");
    registry.add<DisplayDSCNatureOfDistress, Display>("DisplayDSCNatureOfDistress");
    registry.add<DisplayDSCCancelDistress, Display>("DisplayDSCCancelDistress");
    registry.add<DisplayDSCCancelReport, Display>("DisplayDSCCancelReport");
    registry.add<DisplayDSCCancelTransmitting, Display>("DisplayDSCCancelTransmitting");

    // The builder returned by add is used directly here, as the few fields can be chained in one
    // statement and no helper needs it.
    registry.add<DisplayDSCTrafficFreq, Display>("DisplayDSCTrafficFreq")
        .field("labelMore", &DisplayDSCTrafficFreq::labelMore)
        .field("labelPrev", &DisplayDSCTrafficFreq::labelPrev)
        .field("labelExit", &DisplayDSCTrafficFreq::labelExit);
    // Adds no field of its own, so the base named here is its only link to the labels for more,
    // previous and exit.
    registry.add<DisplayDSCTrafficFreqNoManual, DisplayDSCTrafficFreq>("DisplayDSCTrafficFreqNoManual");
    // Just the three labels below the names are fields. The rows LabelItem1 to LabelItem3 are
    // looked up by name in loadLabels, so they are not registered here. DisplayDSCAgenda::describe
    // reads its option numbers from these three labels.
    registry.add<DisplayDSCAgenda, Display>("DisplayDSCAgenda")
        .field("labelMore", &DisplayDSCAgenda::labelMore)
        .field("labelPrev", &DisplayDSCAgenda::labelPrev)
        .field("labelExit", &DisplayDSCAgenda::labelExit);
    registry.add<DisplayDSCConfirmTrafficFreq, Display>("DisplayDSCConfirmTrafficFreq")
        .field("pointer", &DisplayDSCConfirmTrafficFreq::pointer)
        .field("labelTrafficFreq", &DisplayDSCConfirmTrafficFreq::labelTrafficFreq)
        .field("labelAccept", &DisplayDSCConfirmTrafficFreq::labelAccept)
        .field("labelChange", &DisplayDSCConfirmTrafficFreq::labelChange)
        .field("labelPrev", &DisplayDSCConfirmTrafficFreq::labelPrev)
        .field("labelExit", &DisplayDSCConfirmTrafficFreq::labelExit);

    // The builder is kept in a variable because callFields takes it by non-const reference, which
    // a temporary cannot bind to. The other helpers are called in the same way.
    auto call = registry.add<DisplayDSCCall, Display>("DisplayDSCCall");
    callFields(call);
    // Built on DisplayDSCCall, so just the five labels about the ship in distress are added to
    // those of callFields.
    registry.add<DisplayDSCDissRelayCall, DisplayDSCCall>("DisplayDSCDissRelayCall")
        .field("LabelShipInDistress", &DisplayDSCDissRelayCall::LabelShipInDistress)
        .field("LabelDissNature", &DisplayDSCDissRelayCall::LabelDissNature)
        .field("LabelTimePos", &DisplayDSCDissRelayCall::LabelTimePos)
        .field("LabelLatitude", &DisplayDSCDissRelayCall::LabelLatitude)
        .field("LabelLongitude", &DisplayDSCDissRelayCall::LabelLongitude);
    // Unlike the relay screen above, this one is registered on Display and not on DisplayDSCCall.
    // It therefore lists its call type and call time labels itself, and a label added to
    // callFields does not reach it.
    registry.add<DisplayDSCDistressCall, Display>("DisplayDSCDistressCall")
        .field("LabelShipInDistress", &DisplayDSCDistressCall::LabelShipInDistress)
        .field("LabelCallType", &DisplayDSCDistressCall::LabelCallType)
        .field("LabelDissNature", &DisplayDSCDistressCall::LabelDissNature)
        .field("LabelTimePos", &DisplayDSCDistressCall::LabelTimePos)
        .field("LabelLatitude", &DisplayDSCDistressCall::LabelLatitude)
        .field("LabelLongitude", &DisplayDSCDistressCall::LabelLongitude)
        .field("LabelCallTime", &DisplayDSCDistressCall::LabelCallTime)
        .field("LabelCallTimeInfo", &DisplayDSCDistressCall::LabelCallTimeInfo);

    // Registered before the two types below and the two answer screens further down, which name it
    // as their base.
    auto manualSet = registry.add<DisplayDSCManualSet, Display>("DisplayDSCManualSet");
    manualSetFields(manualSet);
    // This type and the next differ from their base by class and name, not by registered fields.
    registry.add<DisplayDSCMMSI, DisplayDSCManualSet>("DisplayDSCMMSI");
    registry.add<DisplayDSCShipInDistress, DisplayDSCManualSet>("DisplayDSCShipInDistress");

    auto posTime = registry.add<DisplayDSCPosTimeEntry, Display>("DisplayDSCPosTimeEntry");
    posTimeFields(posTime);
    // Adds three labels to the entry's fields. They are separate from labelLatDeg, labelLonDeg,
    // labelUTCHour and the others of posTimeFields, which hold the parts of a value one by one.
    registry.add<DisplayDSCPosTime, DisplayDSCPosTimeEntry>("DisplayDSCPosTime")
        .field("LabelLatitude", &DisplayDSCPosTime::LabelLatitude)
        .field("LabelLongitude", &DisplayDSCPosTime::LabelLongitude)
        .field("LabelUTC", &DisplayDSCPosTime::LabelUTC);
    // Has the same base as DisplayDSCPosTime but without its three labels, so code working on the
    // edit screen can count on the fields of posTimeFields alone.
    registry.add<DisplayDSCPosTimeEdit, DisplayDSCPosTimeEntry>("DisplayDSCPosTimeEdit");

    // Screens of the setup menu, its two mode selectors and the internal tests.
    registry.add<DisplayDSCSetup, Display>("DisplayDSCSetup");
    registry.add<DisplayDSCPosRequest, Display>("DisplayDSCPosRequest")
        .field("selector", &DisplayDSCPosRequest::selector)
        .field("labelOff", &DisplayDSCPosRequest::labelOff)
        .field("labelManual", &DisplayDSCPosRequest::labelManual)
        .field("labelAuto", &DisplayDSCPosRequest::labelAuto);
    registry.add<DisplayDSCPosSource, Display>("DisplayDSCPosSource")
        .field("selector", &DisplayDSCPosSource::selector)
        .field("labelManual", &DisplayDSCPosSource::labelManual)
        .field("labelGPS", &DisplayDSCPosSource::labelGPS);
    registry.add<DisplayDSCSetupInternalTest, Display>("DisplayDSCSetupInternalTest");
    // RAM, ROM and modem have a status label and an OK label each; the last three labels belong to
    // the test as a whole. The strings repeat the spelling of the members, LabelVeryfing and
    // LabelSucces included, and a lookup by name has to use that spelling.
    registry.add<DisplayDSCSelfTest, Display>("DisplayDSCSelfTest")
        .field("LabelRamStatus", &DisplayDSCSelfTest::LabelRamStatus)
        .field("LabelRomStatus", &DisplayDSCSelfTest::LabelRomStatus)
        .field("LabelModemStatus", &DisplayDSCSelfTest::LabelModemStatus)
        .field("LabelOKRam", &DisplayDSCSelfTest::LabelOKRam)
        .field("LabelOKRom", &DisplayDSCSelfTest::LabelOKRom)
        .field("LabelOKModem", &DisplayDSCSelfTest::LabelOKModem)
        .field("LabelVeryfing", &DisplayDSCSelfTest::LabelVeryfing)
        .field("LabelFinish", &DisplayDSCSelfTest::LabelFinish)
        .field("LabelSucces", &DisplayDSCSelfTest::LabelSucces);
    registry.add<DisplayDSCDisplayTest, Display>("DisplayDSCDisplayTest");
    registry.add<DisplayDSCDisplayTestInit, Display>("DisplayDSCDisplayTestInit").field("label", &DisplayDSCDisplayTestInit::label);
    registry.add<DisplayDSCDisplayTestFinal, Display>("DisplayDSCDisplayTestFinal");
    registry.add<DisplayDSCAlarmTest, Display>("DisplayDSCAlarmTest");
    // labelStopSound is the prompt blinked by the screen's alarmTest routine. The flag _canFinish
    // is public too but is not registered: it is state of the running test, reset by initDisplay
    // and set by the routine.
    registry.add<DisplayDSCAlarmTestInit, Display>("DisplayDSCAlarmTestInit")
        .field("labelRinging", &DisplayDSCAlarmTestInit::labelRinging)
        .field("labelStopSound", &DisplayDSCAlarmTestInit::labelStopSound);
    // Without fields, like DisplayDSCAlarmTest: its three texts are found by name when the screen
    // is enabled.
    registry.add<DisplayDSCAlarmTestFinal, Display>("DisplayDSCAlarmTestFinal");
    registry.add<DisplayDSCLoopbackTest, Display>("DisplayDSCLoopbackTest")
        .field("labelSucces", &DisplayDSCLoopbackTest::labelSucces)
        .field("labelExecuting", &DisplayDSCLoopbackTest::labelExecuting)
        .field("labelFinish", &DisplayDSCLoopbackTest::labelFinish);

    // The address book and its entry screen.
    registry.add<DisplayDSCMMSIAgenda, Display>("DisplayDSCMMSIAgenda")
        .field("labelItem1", &DisplayDSCMMSIAgenda::labelItem1)
        .field("labelItem2", &DisplayDSCMMSIAgenda::labelItem2)
        .field("labelItem3", &DisplayDSCMMSIAgenda::labelItem3)
        .field("labelItem4", &DisplayDSCMMSIAgenda::labelItem4)
        .field("nameLabels", &DisplayDSCMMSIAgenda::nameLabels)
        .field("MMSILabels", &DisplayDSCMMSIAgenda::MMSILabels)
        .field("typeLabels", &DisplayDSCMMSIAgenda::typeLabels)
        .field("labelMore", &DisplayDSCMMSIAgenda::labelMore)
        .field("labelAdd", &DisplayDSCMMSIAgenda::labelAdd)
        .field("labelPrev", &DisplayDSCMMSIAgenda::labelPrev);
    registry.add<DisplayDSCMMSIAgendaEdit, Display>("DisplayDSCMMSIAgendaEdit")
        .field("labelName", &DisplayDSCMMSIAgendaEdit::labelName)
        .field("labelMMSI", &DisplayDSCMMSIAgendaEdit::labelMMSI)
        .field("labelNameSelector", &DisplayDSCMMSIAgendaEdit::labelNameSelector)
        .field("labelMMSISelector", &DisplayDSCMMSIAgendaEdit::labelMMSISelector)
        .field("labelValidName", &DisplayDSCMMSIAgendaEdit::labelValidName)
        .field("labelInvalidMMSI", &DisplayDSCMMSIAgendaEdit::labelInvalidMMSI)
        .field("labelConfirm", &DisplayDSCMMSIAgendaEdit::labelConfirm)
        .field("labelModify", &DisplayDSCMMSIAgendaEdit::labelModify)
        .field("labelPrev", &DisplayDSCMMSIAgendaEdit::labelPrev)
        .field("labelPointer", &DisplayDSCMMSIAgendaEdit::labelPointer)
        .field("alphaNumericValues", &DisplayDSCMMSIAgendaEdit::alphaNumericValues);

    // The call logs: their menus, one entry at a time, and the acknowledgement of a logged call.
    registry.add<DisplayDSCTxMemory, Display>("DisplayDSCTxMemory")
        .field("LabelDistressMessages", &DisplayDSCTxMemory::LabelDistressMessages)
        .field("LabelOtherMessages", &DisplayDSCTxMemory::LabelOtherMessages);
    // Has the same two labels as the sent log's menu, yet lists them again because both menus are
    // registered directly on Display.
    registry.add<DisplayDSCRxMemory, Display>("DisplayDSCRxMemory")
        .field("LabelDistressMessages", &DisplayDSCRxMemory::LabelDistressMessages)
        .field("LabelOtherMessages", &DisplayDSCRxMemory::LabelOtherMessages);
    // The variable is needed twice, first for the shared list and then for the field that the two
    // logs register differently.
    auto txMessage = registry.add<DisplayDSCTxMessage, Display>("DisplayDSCTxMessage");
    logMessageFields<DisplayDSCTxMessage>(txMessage);
    // Kept out of logMessageFields because of its string: the member is spelled labelSetChTraffic
    // in both logs, but it is registered with a small initial here and with a capital one for the
    // received log.
    txMessage.field("labelSetChTraffic", &DisplayDSCTxMessage::labelSetChTraffic);
    auto rxMessage = registry.add<DisplayDSCRxMessage, Display>("DisplayDSCRxMessage");
    logMessageFields<DisplayDSCRxMessage>(rxMessage);
    // The string begins with a capital and the member does not, so the two cannot be derived from
    // each other. The labels after it, for acknowledging, paging, deleting and leaving, are
    // registered for the received log only.
    rxMessage.field("LabelSetChTraffic", &DisplayDSCRxMessage::labelSetChTraffic)
        .field("labelACK", &DisplayDSCRxMessage::labelACK)
        .field("labelNext", &DisplayDSCRxMessage::labelNext)
        .field("labelPrev", &DisplayDSCRxMessage::labelPrev)
        .field("labelDel", &DisplayDSCRxMessage::labelDel)
        .field("labelExit", &DisplayDSCRxMessage::labelExit);
    // Based on the digit-entry screen and not on DisplayDSCRxMessage, so it gets none of the log's
    // fields and names its own labels for the call being answered.
    auto rxMessageACK = registry.add<DisplayDSCRxMessageACK, DisplayDSCManualSet>("DisplayDSCRxMessageACK");
    rxMessageACK.field("labelId", &DisplayDSCRxMessageACK::labelId)
        .field("labelTo", &DisplayDSCRxMessageACK::labelTo)
        .field("labelCategory", &DisplayDSCRxMessageACK::labelCategory)
        .field("labelChTraffic", &DisplayDSCRxMessageACK::labelChTraffic)
        .field("labelInvalidCh", &DisplayDSCRxMessageACK::labelInvalidCh);

    // Received calls and their answers.
    auto rxAble = registry.add<DisplayDSCRxAble, DisplayDSCManualSet>("DisplayDSCRxAble");
    // Also built on the digit entry, with labels much like those of DisplayDSCRxMessageACK but
    // with capital initials on most of them. The two lists cannot share a helper as they stand,
    // since the member names differ.
    rxAble.field("LabelCallType", &DisplayDSCRxAble::LabelCallType)
        .field("LabelIdShip", &DisplayDSCRxAble::LabelIdShip)
        .field("LabelTo", &DisplayDSCRxAble::LabelTo)
        .field("labelSetTo", &DisplayDSCRxAble::labelSetTo)
        .field("LabelCategory", &DisplayDSCRxAble::LabelCategory)
        .field("LabelChTraffic", &DisplayDSCRxAble::LabelChTraffic)
        .field("LabelInvalidCh", &DisplayDSCRxAble::LabelInvalidCh);
    // S is written out in the call below while B is deduced from the variable.
    auto traffic = registry.add<DisplayDSCRxTraffic, Display>("DisplayDSCRxTraffic");
    rxCallFields<DisplayDSCRxTraffic>(traffic);
    // Registered apart from rxCallFields because the two classes spell this member differently:
    // labelSetIdShipDistress here, labelSetIDShipDistress in DisplayDSCRxACK. A single &S::
    // expression could not name both.
    traffic.field("labelSetIdShipDistress", &DisplayDSCRxTraffic::labelSetIdShipDistress);
    auto ack = registry.add<DisplayDSCRxACK, Display>("DisplayDSCRxACK");
    rxCallFields<DisplayDSCRxACK>(ack);
    ack.field("labelSetIDShipDistress", &DisplayDSCRxACK::labelSetIDShipDistress);
    registry.add<DisplayDSCDeniedReason, Display>("DisplayDSCDeniedReason");
    registry.add<DisplayDSCRxPosRequest, Display>("DisplayDSCRxPosRequest")
        .field("labelCallType", &DisplayDSCRxPosRequest::labelCallType)
        .field("labelIdShip", &DisplayDSCRxPosRequest::labelIdShip)
        .field("labelTimePos", &DisplayDSCRxPosRequest::labelTimePos)
        .field("labelLatitude", &DisplayDSCRxPosRequest::labelLatitude)
        .field("labelLongitude", &DisplayDSCRxPosRequest::labelLongitude);

    // The generic lambda is instantiated for the type of the slot it is given. Applying the member
    // pointer to a VHFScreens lvalue yields a reference type, so the reference is stripped before
    // the nested Screen type can be read. That type selects the screen class the field may refer
    // to. The middle string of the slot is not needed here and stays unnamed.
    forEachVHFDSCScreenSlot([&device](char const* field, char const*, auto member) {
        using Screen = typename std::remove_cvref_t<decltype(std::declval<VHFScreens&>().*member)>::Screen;
        // The setter captures member by value, since the parameter is gone once the lambda returns
        // while the setter may run later. It takes the radio as an argument instead of capturing
        // one, so the same registration works for whichever radio is being set up. What it stores
        // comes from a weak reference.
        device.reference<Screen>(field, [member](VHFDevice& radio, Engine::WeakRef<Screen> const& screen) { radio.screens().*member = screen; });
    });
}

}
