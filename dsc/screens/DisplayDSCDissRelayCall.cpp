/*
 * Fills the summary of a distress relay, reusing the call summary it derives from for the
 * addressee, the option count and the countdown. It has its own caption table and its own load
 * method, which takes the place of loadCallInfo for this kind of message.
 */
#include "dsc/screens/DisplayDSCDissRelayCall.h"

#include "dsc/screens/DisplayDSCDistressCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DistressRelayMessage.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 10> kTexts { {
        { "Title", "DSCDissRelayTitlelbl" },
        { "LabelSetShip", "DSCDistressShipCaptionlbl" },
        { "LabelSetTO", "DSCCallToCaptionlbl" },
        { "LabelSetNature", "DSCDistressNatureCaptionlbl" },
        { "LabelSetPos", "DSCDistressPosCaptionlbl" },
        { "LabelCallChannel", "DSCCallChannellbl" },
        { "LabelCallTimeInfo", "DSCCallHoldlbl" },
        { "LabelMenu", "DSCCallMenulbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

// Replaces the base class's onEnable, so the captions of the ordinary call summary are not written
// here.
void DisplayDSCDissRelayCall::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCDissRelayCall::loadDissRelayCallInfo(MessagePtr const& aMessage, std::string const& name)
{
    // static_cast checks nothing at run time, so the class name must be confirmed before it. A
    // null or different message leaves the labels untouched.
    if (!aMessage || aMessage->className() != "DistressRelayMessage")
        return;
    auto const& relay = static_cast<DSCMessages::DistressRelayMessage const&>(*aMessage);
    setLabelText(LabelShipInDistress, relay.shipInDistress());
    fillAddressee(relay, name);
    setLabelText(LabelCallType, screenLabel("DSCCallDistressRelaylbl"));
    // The nature is turned into its number because the text key is built from it.
    setLabelText(LabelDissNature, natureOfDistressText(static_cast<int>(relay.natureType())));
    setLabelText(LabelTimePos, relay.distressTime());
    if (auto const& position = relay.distressPosition()) {
        setLabelText(LabelLatitude, position->latitudeForDisplay());
        setLabelText(LabelLongitude, position->longitudeForDisplay());
    }
    setLabelActive(LabelCallTime, false);
}

}
