/*
 * Shows a received position request with the time and position that would go into the reply. The
 * sender comes from the message, while time and coordinates come from the separate currentSimPos
 * record.
 */
#include "dsc/screens/DisplayDSCRxPosRequest.h"

#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/SimPosTimeData.h"

#include <array>

namespace Simulation::VHF {

namespace {
    // labelCallType gets its text from this table because the screen serves a single kind of call;
    // loadDisplay does not write it.
    constexpr std::array<ScreenText, 7> kTexts { {
        { "Title", "DSCRxPosRequestTitlelbl" },
        { "labelCallType", "DSCCallPosRequestlbl" },
        { "LabelSetCallType", "DSCCallTypeCaptionlbl" },
        { "LabelSetIdShip", "DSCRxFromCaptionlbl" },
        { "LabelSetPos", "DSCRxReplyPosCaptionlbl" },
        { "LabelSend", "DSCRxSendPoslbl" },
        { "LabelIgnore", "DSCRxIgnorelbl" },
    } };
}

DisplayDSCRxPosRequest::DisplayDSCRxPosRequest() { _numberOfOptions = 2; }

void DisplayDSCRxPosRequest::onEnable() { applyScreenTexts(gameObject(), kTexts); }

// A known time of 14:05 is shown as "utc 14:05". A null message returns before any label is
// touched.
void DisplayDSCRxPosRequest::loadDisplay(MessagePtr const& message, SimPosTimeData const& currentSimPos, std::string const& name)
{
    if (!message)
        return;
    setLabelText(labelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), name));
    // A record whose time is not known shows 88:88, as everywhere on the radio, never a made-up time.
    setLabelText(labelTimePos, "utc " + (currentSimPos.isTimeUnknown() ? SimPosTimeData::getTimeUnknown() : currentSimPos.time().format("HH:mm")));
    // Without a position both coordinates are blanked, so no older ones remain.
    auto const& position = currentSimPos.position();
    setLabelText(labelLatitude, position ? position->latitudeForDisplay() : std::string());
    setLabelText(labelLongitude, position ? position->longitudeForDisplay() : std::string());
}

}
