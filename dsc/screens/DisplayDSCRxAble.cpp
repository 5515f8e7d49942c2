/*
 * Shows a received call that needs an answer, with its proposed working channel in the label that
 * the channel-entry base reaches through workingChannelLabel(). loadDisplay writes the call's
 * values and then hides both channel warnings, so nothing is left over from an earlier entry.
 */
#include "dsc/screens/DisplayDSCRxAble.h"

#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DSCMessage.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 12> kTexts { {
        { "Title", "DSCRxAbleTitlelbl" },
        { "LabelSetCallType", "DSCCallTypeCaptionlbl" },
        { "LabelSetIdShip", "DSCRxFromCaptionlbl" },
        { "labelSetTo", "DSCCallToCaptionlbl" },
        { "LabelSetCategory", "DSCRxCategoryCaptionlbl" },
        { "LabelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "LabelInvalidCh", "DSCRxInvalidChannellbl" },
        { "LabelNotInPlan", "DSCRxNotInPlanlbl" },
        { "LabelAble", "DSCRxAblelbl" },
        { "LabelUnable", "DSCRxUnablelbl" },
        { "LabelChange", "DSCRxChangeChannellbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

// The four options are the LabelAble, LabelUnable, LabelChange and LabelExit rows of kTexts.
DisplayDSCRxAble::DisplayDSCRxAble()
    : DisplayDSCChannelEntry(4)
{
}

void DisplayDSCRxAble::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCRxAble::loadDisplay(MessagePtr const& message, std::string const& name)
{
    if (!message)
        return;
    setLabelText(LabelCallType, ReceivedCallTexts::addresseeType(*message));
    setLabelText(LabelIdShip, ReceivedCallTexts::senderLine(message->mmsiEmitter(), name));
    setLabelText(LabelTo, message->addressee().addressee());
    setLabelActive(labelSetTo, true);
    setLabelText(LabelCategory, ReceivedCallTexts::category(message->category()));
    // Without a proposed channel this writes the text of noChannel(), so getSubSequentChannel()
    // then reads that word and not an empty string.
    setLabelText(LabelChTraffic, ReceivedCallTexts::workingChannel(*message));
    setLabelActive(LabelInvalidCh, false);
    hideChannelNotInPlan();
}

}
