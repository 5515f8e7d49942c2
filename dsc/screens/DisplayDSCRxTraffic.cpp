#include "dsc/screens/DisplayDSCRxTraffic.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DistressRelayMessage.h"

#include <array>

namespace Simulation::VHF {

using DSCMessages::DistressMessage;
using DSCMessages::DistressRelayMessage;

namespace {
    constexpr std::array<ScreenText, 11> kTexts { {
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
    } };
}

DisplayDSCRxTraffic::DisplayDSCRxTraffic() { _numberOfOptions = 2; }

void DisplayDSCRxTraffic::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCRxTraffic::loadDisplay(MessagePtr const& message, std::string const& name)
{
    if (!message || !DistressMessage::isDistressFamily(*message))
        return;
    auto const& distress = static_cast<DistressMessage const&>(*message);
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
        return;
    }
    setLabelText(labelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), name));
    fillDistress(distress);
}

void DisplayDSCRxTraffic::loadDisplayOthers(MessagePtr const& message, std::string const& name)
{
    if (!message)
        return;
    setLabelText(labelCallType, ReceivedCallTexts::addresseeType(*message));
    setLabelText(labelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), name));
    showShipInDistress(false);
    showAddressee(true);
    setLabelText(LabelTo, message->isAllShips() ? screenLabel("DSCCallAllShipslbl") : message->addressee().addressee());
    setCategoryCaption(false);
    setLabelText(labelCategory, ReceivedCallTexts::category(message->category()));
    setLabelText(labelChTraffic, ReceivedCallTexts::workingChannel(*message));
    showTimeAndPosition(false);
}

}
