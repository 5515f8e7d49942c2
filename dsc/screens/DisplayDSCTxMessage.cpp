/*
 * Shows one entry of the sent-call log, through one loader for the distress list and another for
 * the other calls. Each picks the message with shownMessage and stops if there is none. As both
 * loaders share the same labels, they set row visibility as well as text, or parts of the previous
 * entry would remain. General values are written first and then replaced for particular kinds, so
 * the order of the writes decides what is finally read.
 */
#include "dsc/screens/DisplayDSCTxMessage.h"

#include "dsc/screens/DisplayDSCDistressCall.h"
#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/DistressRelayMessage.h"

#include <array>
#include <cstdio>

namespace Simulation::VHF {

using DSCMessages::DistressMessage;
using DSCMessages::DSCMessage;
using DSCMessages::Addressees::AddresseeType;

namespace {
    constexpr std::array<ScreenText, 13> kTexts { {
        { "Title", "DSCTxMessageTitlelbl" },
        { "LabelSetIdShip", "DSCRxFromCaptionlbl" },
        { "labelSetTo", "DSCCallToCaptionlbl" },
        { "labelSetIdShipDistress", "DSCDistressShipCaptionlbl" },
        { "labelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "LabelSetTimePos", "DSCRxTimeCaptionlbl" },
        { "LabelSetLatitude", "DSCRxLatitudeCaptionlbl" },
        { "LabelSetLongitude", "DSCRxLongitudeCaptionlbl" },
        { "labelNewMessage", "DSCLogNewMessagelbl" },
        { "LabelNext", "DSCLogNextlbl" },
        { "LabelPrev", "DSCLogPrevlbl" },
        { "LabelDel", "DSCLogDeletelbl" },
        { "LabelExit", "DSCExitlbl" },
    } };

    // The remainders keep each number to two digits, so even with minus signs the longest text,
    // "-99:-99", fits the eight bytes with its terminator. Hour 9 and minute 5 give "09:05".
    std::string hourMinute(Engine::DateTime const& time)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", time.hour % 100, time.minute % 100);
        return text;
    }
}

void DisplayDSCTxMessage::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCTxMessage::loadDisplayDistress(MessageList const& list, ItemList const& MMSIAgenda)
{
    (void)MMSIAgenda;
    auto message = shownMessage(list);
    if (!message)
        return;
    // A first value for the call type; relays, their acknowledgements and cancellations replace it
    // further down.
    setLabelText(LabelCallType, ReceivedCallTexts::categoryName(message->category()));
    setLabelText(LabelIdShip, message->mmsiEmitter());
    showAddressee(false);
    // The cast below relies on relay acknowledgements being DistressRelayMessage objects too.
    if (message->isDistressRelay() || message->isDistressRelayACK()) {
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCRxDistressRelaylbl"));
        setLabelText(labelIDShipDistress, static_cast<DSCMessages::DistressRelayMessage const&>(*message).shipInDistress());
        showShipInDistress(true);
    } else {
        showShipInDistress(false);
    }
    // This list may also yield a message outside the distress family. It has to leave before the
    // cast below, as it has none of the fields that the rest reads.
    if (!DistressMessage::isDistressFamily(*message)) {
        // Shown by its category.
        setCategoryCaption(false);
        setLabelText(LabelCategory, ReceivedCallTexts::category(message->category()));
        showAsOrdinaryCall(*message);
        commonEnding(list);
        return;
    }
    auto const& alert = static_cast<DistressMessage const&>(*message);
    setCategoryCaption(true);
    // For an acknowledgement the category line describes the acknowledgement; for the other family
    // members it gives the nature of distress.
    if (message->isDistressRelayACK() || message->isDistressACK()) {
        setLabelText(LabelCategory, ReceivedCallTexts::distressAckCategory(alert));
    } else {
        setLabelText(LabelCategory, natureOfDistressText(static_cast<int>(alert.natureType())));
        if (message->isDistressCancel())
            setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCKindSentCancellbl"));
    }
    fillDistress(alert);
    commonEnding(list);
}

// Starts from the layout of an ordinary call, with category, addressee and channel shown and
// position and time hidden. The tests that follow change only what differs for their kind, so the
// resets must stay ahead of them.
void DisplayDSCTxMessage::loadDisplayOthers(MessageList const& list, ItemList const& MMSIAgenda)
{
    auto message = shownMessage(list);
    if (!message)
        return;
    showCategory(true);
    showAddressee(true);
    showChannel(true);
    showShipInDistress(false);
    showPosition(false);
    showTime(false);
    setCategoryCaption(false);
    // Every view writes the channel: a call without one must not show the last entry's.
    setLabelText(LabelChTraffic, ReceivedCallTexts::workingChannel(*message));
    commonEnding(list);
    setLabelText(LabelCallType, ReceivedCallTexts::addresseeType(*message));
    setLabelText(LabelIdShip, message->mmsiEmitter());
    // A call to all ships has no single addressee to name, so the row is hidden; otherwise the
    // number is looked up in the address book.
    if (message->addressee().addresseeType() == AddresseeType::ALLSHIPS) {
        showAddressee(false);
    } else {
        std::string const& to = message->addressee().addressee();
        setLabelText(LabelTo, ReceivedCallTexts::senderLine(to, findName(MMSIAgenda, to)));
    }
    if (message->isAck()) {
        setLabelText(LabelCategory, ReceivedCallTexts::ackCategory(static_cast<DSCMessages::ACKDSCMessage const&>(*message)));
    } else if (message->isTestACK()) {
        // Replaces the addressee type written above; a test acknowledgement keeps only its kind
        // and sender among the call fields.
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCKindTestAcklbl"));
        showAddressee(false);
        showCategory(false);
        showChannel(false);
    } else {
        setLabelText(LabelCategory, ReceivedCallTexts::category(message->category()));
    }
    // Tested apart from the chain above: only the kind and the channel change here, and the
    // category row stays as that chain left it.
    if (message->isTest()) {
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCKindTestlbl"));
        showChannel(false);
    }
    // A position reply carries no channel to work on, so that row and the category give way to the
    // position and time rows hidden at the start.
    if (message->isPosRequestACK()) {
        auto const& reply = static_cast<DSCMessages::ACKPosRequestMessage const&>(*message);
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCKindPosReplylbl"));
        showChannel(false);
        showCategory(false);
        setLabelText(LabelLatitude, reply._position.latitudeForDisplay());
        setLabelText(LabelLongitude, reply._position.longitudeForDisplay());
        showPosition(true);
        // The time of the position reported.
        setLabelText(LabelTimePos, hourMinute(reply._time));
        showTime(true);
    }
}

}
