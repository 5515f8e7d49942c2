/*
 * Shows a prepared acknowledgement before it is sent, with its working channel in the label that
 * the channel-entry base reaches through workingChannelLabel(). loadDisplay writes the reply's
 * values and hides both channel warnings; a null message leaves the screen unchanged.
 */
#include "dsc/screens/DisplayDSCRxMessageACK.h"

#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DSCMessage.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 11> kTexts { {
        { "Title", "DSCLogACKTitlelbl" },
        { "LabelSetId", "DSCRxFromCaptionlbl" },
        { "LabelSetTo", "DSCCallToCaptionlbl" },
        { "LabelSetCategory", "DSCRxCategoryCaptionlbl" },
        { "LabelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "LabelInvalidCh", "DSCRxInvalidChannellbl" },
        { "LabelNotInPlan", "DSCRxNotInPlanlbl" },
        { "LabelHint", "DSCEntryHintlbl" },
        { "LabelSend", "DSCLogACKSendlbl" },
        { "LabelChange", "DSCRxChangeChannellbl" },
        { "LabelBack", "DSCLogACKBacklbl" },
    } };
}

// The base receives the same count that kOptions gives to users of this class: send, change and
// back.
DisplayDSCRxMessageACK::DisplayDSCRxMessageACK()
    : DisplayDSCChannelEntry(kOptions)
{
}

void DisplayDSCRxMessageACK::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCRxMessageACK::loadDisplay(std::shared_ptr<DSCMessages::DSCMessage> const& message)
{
    if (!message)
        return;
    // Sender and addressee are written as they stand in the reply, without an address-book name.
    setLabelText(labelId, message->mmsiEmitter());
    setLabelText(labelTo, message->addressee().addressee());
    setLabelText(labelCategory, ReceivedCallTexts::category(message->category()));
    // A reply without a channel reads as the noChannel() text, so the field is not left blank.
    setLabelText(labelChTraffic, ReceivedCallTexts::workingChannel(*message));
    setLabelActive(labelInvalidCh, false);
    hideChannelNotInPlan();
}

}
