/*
 * Fills the screen for a received call that proposes a working channel. The caller picks the view:
 * loadDisplay takes the distress family and loadDisplayOthers the remaining calls. Both write into
 * the same labels, so each sets the visibility of the ship-in-distress and addressee rows itself
 * instead of trusting what the previous call left. Both also hide the channel banner before
 * writing, so a warning about an earlier call does not stay over a new one. The fixed captions are
 * written apart from this, in onEnable.
 */
#include "dsc/screens/DisplayDSCRxTraffic.h"

#include "dsc/screens/BannerBlink.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DistressRelayMessage.h"

#include <array>

namespace Simulation::VHF {

using DSCMessages::DistressMessage;
using DSCMessages::DistressRelayMessage;

namespace {
    // The object names are matched exactly, case and spelling included; a name that matches
    // nothing is skipped silently and its caption stays as it was.
    constexpr std::array<ScreenText, 12> kTexts { {
        { "Title", "DSCRxTrafficTitlelbl" },
        { "LabelSetCallType", "DSCCallTypeCaptionlbl" },
        { "LabelSetIdShip", "DSCRxFromCaptionlbl" },
        { "labelSetIdShipDistress", "DSCDistressShipCaptionlbl" },
        { "labelSetTo", "DSCCallToCaptionlbl" },
        { "LabelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "labelSetTimePos", "DSCRxTimeCaptionlbl" },
        { "labelSetLatitude", "DSCRxLatitudeCaptionlbl" },
        { "labelSetLongitude", "DSCRxLongitudeCaptionlbl" },
        { "LabelAccept", "DSCRxGoToChannellbl" },
        { "LabelDecline", "DSCRxDeclinelbl" },
        { "LabelNotInPlan", "DSCRxNotInPlanlbl" },
    } };
}

DisplayDSCRxTraffic::DisplayDSCRxTraffic() { _numberOfOptions = 2; }

void DisplayDSCRxTraffic::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCRxTraffic::describe(Engine::Description& out) const
{
    DisplayDSCRxCall::describe(out);
    describeNotInPlan(*this, out);
}

void DisplayDSCRxTraffic::channelNotInPlan() { blinkNotInPlan(*this); }

void DisplayDSCRxTraffic::hideChannelNotInPlan() { hideNotInPlan(*this); }

void DisplayDSCRxTraffic::loadDisplay(MessagePtr const& message, std::string const& name)
{
    // The family test must come before the cast to DistressMessage below, which has no check of
    // its own.
    if (!message || !DistressMessage::isDistressFamily(*message))
        return;
    hideChannelNotInPlan();
    auto const& distress = static_cast<DistressMessage const&>(*message);
    // The sender of a relay need not be the ship in trouble, so that ship gets a row of its own
    // here.
    if (message->isDistressRelay()) {
        auto const& relay = static_cast<DistressRelayMessage const&>(*message);
        showShipInDistress(true);
        showAddressee(false);
        setLabelText(labelCallType, screenLabel("DSCRxDistressRelaylbl"));
        setLabelText(labelIDShipDistress, relay.shipInDistress());
        setLabelText(LabelTo, message->addressee().addressee());
    } else if (message->isDistress() || message->isDistressCancel()) {
        showShipInDistress(false);
        showAddressee(false);
        setLabelText(labelCallType, screenLabel(message->isDistress() ? "DSCRxDistresslbl" : "DSCRxDistressCancellbl"));
    } else {
        // A family member that is neither relay, alert nor cancellation ends here, with the banner
        // hidden but no label written.
        return;
    }
    setLabelText(labelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), name));
    fillDistress(distress);
}

void DisplayDSCRxTraffic::loadDisplayOthers(MessagePtr const& message, std::string const& name, std::string const& addresseeName)
{
    if (!message)
        return;
    hideChannelNotInPlan();
    setLabelText(labelCallType, ReceivedCallTexts::addresseeType(*message));
    setLabelText(labelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), name));
    showShipInDistress(false);
    showAddressee(true);
    // A group is named as the caller is: its number and its address-book name.
    setLabelText(LabelTo, message->isAllShips() ? screenLabel("DSCCallAllShipslbl") : ReceivedCallTexts::senderLine(message->addressee().addressee(), addresseeName));
    setCategoryCaption(false);
    setLabelText(labelCategory, ReceivedCallTexts::category(message->category()));
    setLabelText(labelChTraffic, ReceivedCallTexts::workingChannel(*message));
    // An earlier distress view may have filled these rows, so they are hidden here.
    showTimeAndPosition(false);
}

}
