/*
 * Shows a received distress alert or relay on one screen. loadDisplay chooses the view by the kind
 * of message. Each view sets which rows are visible, writes its own labels and leaves nature,
 * time, channel and position to the base's fillDistress. Fixed captions are written apart from the
 * call, in onEnable.
 */
#include "dsc/screens/DisplayDSCRxACK.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DistressRelayMessage.h"

#include <array>

namespace Simulation::VHF {

using DSCMessages::DistressMessage;
using DSCMessages::DistressRelayMessage;

namespace {
    constexpr std::array<ScreenText, 12> kTexts { {
        { "Title", "DSCRxACKTitlelbl" },
        { "LabelSetCallType", "DSCCallTypeCaptionlbl" },
        { "LabelSetIdShip", "DSCRxFromCaptionlbl" },
        { "labelSetIDShipDistress", "DSCDistressShipCaptionlbl" },
        { "labelSetTo", "DSCCallToCaptionlbl" },
        { "LabelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "labelSetTimePos", "DSCRxTimeCaptionlbl" },
        { "labelSetLatitude", "DSCRxLatitudeCaptionlbl" },
        { "labelSetLongitude", "DSCRxLongitudeCaptionlbl" },
        { "LabelGoTo", "DSCRxGoToChannellbl" },
        { "LabelAcknowledge", "DSCRxAcknowledgelbl" },
        { "LabelExit", "DSCExitlbl" },
    } };

    // A relay and the acknowledgement of a relay: both name the ship in distress.
    bool isRelayFamily(DSCMessages::DSCMessage const& message) { return message.isDistressRelay() || message.isDistressRelayACK(); }
}

// Matches the three option rows in kTexts: LabelGoTo, LabelAcknowledge and LabelExit.
DisplayDSCRxACK::DisplayDSCRxACK() { _numberOfOptions = 3; }

void DisplayDSCRxACK::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCRxACK::loadDisplay(MessagePtr const& message, std::string const& name)
{
    if (!message)
        return;
    // The relay family is tested first, so a message that also answers true to isDistress() still
    // gets the relay view.
    if (isRelayFamily(*message))
        loadDisplayDistressRelay(message, name);
    else if (message->isDistress())
        loadDisplayDistress(message, name);
}

void DisplayDSCRxACK::loadDisplayDistressRelay(MessagePtr const& message, std::string const& name)
{
    // Tested again because this view can be called directly, and the static_cast below does no
    // check of its own.
    if (!message || !isRelayFamily(*message))
        return;
    auto const& relay = static_cast<DistressRelayMessage const&>(*message);
    // Both views set these rows, since the screen may still be laid out for the other one.
    showShipInDistress(true);
    showAddressee(true);
    setLabelText(labelCallType, screenLabel("DSCRxDistressRelaylbl"));
    setLabelText(labelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), name));
    setLabelText(labelIDShipDistress, relay.shipInDistress());
    setLabelText(LabelTo, message->addressee().addressee());
    fillDistress(relay);
}

void DisplayDSCRxACK::loadDisplayDistress(MessagePtr const& message, std::string const& name)
{
    (void)name;
    if (!message || !message->isDistress())
        return;
    showShipInDistress(false);
    showAddressee(false);
    setLabelText(labelCallType, screenLabel("DSCRxDistresslbl"));
    // The alert view shows the bare MMSI, which is why name is not used here.
    setLabelText(labelIdShip, message->mmsiEmitter());
    setLabelText(LabelTo, message->addressee().addressee());
    fillDistress(static_cast<DistressMessage const&>(*message));
}

}
