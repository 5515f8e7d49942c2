/*
 * Shows one entry of the received-call log, through one view for the distress list and another for
 * the remaining calls. Both fetch the entry with shownMessage, set the number of options together
 * with the option tags, write or hide each row, and finish with commonEnding. The same labels
 * serve every entry, so each view has to undo what the one before it hid or wrote.
 */
#include "dsc/screens/DisplayDSCRxMessage.h"

#include "dsc/screens/DisplayDSCDistressCall.h"
#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/DistressRelayMessage.h"

#include <array>

namespace Simulation::VHF {

using DSCMessages::DistressMessage;
using DSCMessages::DSCMessage;
using DSCMessages::Addressees::AddresseeType;

namespace {
    constexpr std::array<ScreenText, 14> kTexts { {
        { "Title", "DSCRxMessageTitlelbl" },
        { "LabelSetIdShip", "DSCRxFromCaptionlbl" },
        { "labelSetTo", "DSCCallToCaptionlbl" },
        { "labelSetIdShipDistress", "DSCDistressShipCaptionlbl" },
        { "LabelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "LabelSetTimePos", "DSCRxTimeCaptionlbl" },
        { "LabelSetLatitude", "DSCRxLatitudeCaptionlbl" },
        { "LabelSetLongitude", "DSCRxLongitudeCaptionlbl" },
        { "labelNewMessage", "DSCLogNewMessagelbl" },
        { "LabelACK", "DSCLogACKlbl" },
        { "LabelNext", "DSCLogNextlbl" },
        { "LabelPrev", "DSCLogPrevlbl" },
        { "LabelDel", "DSCLogDeletelbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

void DisplayDSCRxMessage::onEnable() { applyScreenTexts(gameObject(), kTexts); }

bool DisplayDSCRxMessage::isAnswerable(DSCMessage const& message)
{
    // Any one of the four kinds is enough to rule out an answer. loadDisplayOthers uses the result
    // to choose between the five-option and four-option layouts.
    return !(message.isAllShips() || message.isAck() || message.isPosRequestMessage() || message.isTest());
}

void DisplayDSCRxMessage::resetTags()
{
    // These numbers go with _numberOfOptions = 4 and a hidden labelACK; the callers set all three
    // together.
    setOptionTag(labelNext, 1);
    setOptionTag(labelPrev, 2);
    setOptionTag(labelDel, 3);
    setOptionTag(labelExit, 4);
}

void DisplayDSCRxMessage::moveTags()
{
    // Every tag is one higher than in resetTags, which frees number 1 for the acknowledge option.
    // This goes with _numberOfOptions = 5.
    setOptionTag(labelNext, 2);
    setOptionTag(labelPrev, 3);
    setOptionTag(labelDel, 4);
    setOptionTag(labelExit, 5);
}

void DisplayDSCRxMessage::loadDisplayDistress(MessageList const& list, ItemList const& MMSIAgenda)
{
    auto message = shownMessage(list);
    if (!message)
        return;
    resetTags();
    _numberOfOptions = 4;
    setLabelActive(labelACK, false);
    bool const family = DistressMessage::isDistressFamily(*message);
    // Stays null for an entry outside the distress family, so the cast is made only after the
    // family test. The later branches use the pointer as that test.
    auto const* alert = family ? static_cast<DistressMessage const*>(message.get()) : nullptr;
    setCategoryCaption(family);
    if (message->isDistressACK()) {
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCKindDistressAcklbl"));
        // Dereferences alert without a null test, so isDistressFamily must accept every message
        // for which isDistressACK() is true.
        setLabelText(LabelCategory, ReceivedCallTexts::distressAckCategory(*alert));
    } else {
        setLabelText(LabelCallType, message->isDistressCancel() ? ReceivedCallTexts::kind("DSCRxDistressCancellbl") : ReceivedCallTexts::categoryName(message->category()));
        setLabelText(LabelCategory, alert ? natureOfDistressText(static_cast<int>(alert->natureType())) : ReceivedCallTexts::category(message->category()));
    }
    setLabelText(LabelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), findName(MMSIAgenda, message->mmsiEmitter())));
    showAddressee(false);
    // Replaces the call type written above: a relay is named as a relay and not by its category.
    // It is also the only case here that shows the ship in distress.
    if (message->isDistressRelay()) {
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCRxDistressRelaylbl"));
        setLabelText(labelIDShipDistress, static_cast<DSCMessages::DistressRelayMessage const&>(*message).shipInDistress());
        showShipInDistress(true);
    } else {
        showShipInDistress(false);
    }
    if (alert) {
        fillDistress(*alert);
    } else {
        showAsOrdinaryCall(*message);
    }
    commonEnding(list);
}

void DisplayDSCRxMessage::loadDisplayOthers(MessageList const& list, ItemList const& MMSIAgenda)
{
    auto message = shownMessage(list);
    if (!message)
        return;
    // Goes back to the first option because the count may shrink: a selection of 5 from an
    // answerable entry would lie outside the 4 options of the next.
    _currentOption = 1;
    if (isAnswerable(*message)) {
        moveTags();
        _numberOfOptions = 5;
        setLabelActive(labelACK, true);
    } else {
        resetTags();
        _numberOfOptions = 4;
        setLabelActive(labelACK, false);
    }
    // All three rows are switched on first, since a test call or position request shown earlier
    // may have hidden them. The branches below then hide what this entry does not use.
    showCategory(true);
    showAddressee(true);
    showChannel(true);
    setCategoryCaption(false);
    setLabelText(LabelCallType, ReceivedCallTexts::addresseeType(*message));
    setLabelText(LabelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), findName(MMSIAgenda, message->mmsiEmitter())));
    showShipInDistress(false);
    // An all-ships call has no single addressee to show, so the row is hidden and LabelTo keeps
    // its old text unseen.
    if (message->addressee().addresseeType() == AddresseeType::ALLSHIPS)
        showAddressee(false);
    else if (message->addressee().addresseeType() == AddresseeType::GROUP)
        // A call to one of the radio's groups names the group, as the call's own screen does.
        setLabelText(LabelTo, ReceivedCallTexts::senderLine(message->addressee().addressee(), findName(MMSIAgenda, message->addressee().addressee())));
    else
        setLabelText(LabelTo, message->addressee().addressee());
    // The order decides the view: a message that is an acknowledgement is shown as one even if a
    // later test would also match. The cast to ACKDSCMessage relies on this test.
    if (message->isAck()) {
        setLabelText(LabelCategory, ReceivedCallTexts::ackCategory(static_cast<DSCMessages::ACKDSCMessage const&>(*message)));
    } else if (message->isPosRequestMessage()) {
        // A position request replaces the addressee type with its own kind and drops category and
        // channel, but keeps the addressee row.
        showCategory(false);
        showChannel(false);
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCKindPosRequestlbl"));
    } else if (message->isTest()) {
        // A test call hides the addressee as well, which leaves the kind of call and the sender.
        setLabelText(LabelCallType, ReceivedCallTexts::kind("DSCKindTestlbl"));
        showAddressee(false);
        showCategory(false);
        showChannel(false);
    } else {
        setLabelText(LabelCategory, ReceivedCallTexts::category(message->category()));
    }
    // Time and position are hidden for all entries of this list, as these rows are filled only in
    // the distress view.
    showTime(false);
    // Every view writes the channel: a call without one must not show the last entry's.
    setLabelText(LabelChTraffic, ReceivedCallTexts::workingChannel(*message));
    showPosition(false);
    commonEnding(list);
}

}
