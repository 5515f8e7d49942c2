/*
 * Fills and updates the summary of a call about to be sent. Lighting the screen writes the fixed
 * captions; loadCallInfo then takes the type, addressee and channel texts from the message and
 * switches the matching labels on or off. The countdown runs apart from that, on _callTime:
 * controlCallTime steps it, getCallTime tells whether it has run out, and resetCallTimeLabels
 * rewinds it.
 */
#include "dsc/screens/DisplayDSCCall.h"

#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"
#include "radio/model/DSCMessage.h"

#include <array>

namespace Simulation::VHF {

using DSCMessages::DSCMessage;
using DSCMessages::DSCMessageCategory;
using DSCMessages::Addressees::AddresseeType;

namespace {
    // Label name and text key of each fixed caption. LabelSetCallType gets the category caption
    // here, so loadCallInfo has to run after onEnable for its type caption to stay.
    constexpr std::array<ScreenText, 9> kTexts { {
        { "Title", "DSCCallTitlelbl" },
        { "LabelSetCallType", "DSCCallCategoryCaptionlbl" },
        { "LabelSetTO", "DSCCallToCaptionlbl" },
        { "LabelSetTrafficChannel", "DSCCallWorkingCaptionlbl" },
        { "LabelCallChannel", "DSCCallChannellbl" },
        { "LabelCallTimeInfo", "DSCCallHoldlbl" },
        { "LabelMenu", "DSCCallMenulbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };

}

DisplayDSCCall::DisplayDSCCall() { _numberOfOptions = Constants::OPTIONS_DISPLAY_CALL; }

void DisplayDSCCall::describe(Engine::Description& out) const
{
    Display::describe(out);
    // This is the next value to show, not the one on screen: after the step that shows 2 it
    // reports 1.
    out.emplace_back("callTime", std::to_string(_callTime));
}

void DisplayDSCCall::onEnable() { applyScreenTexts(gameObject(), kTexts); }

// Test and position request are told by class name, group and all ships by addressee, so two can
// hold at once; loadCallInfo asks for the test first, and a test to a group reads as a test.
bool DisplayDSCCall::isTestMessage(DSCMessage const& aMessage) { return aMessage.className() == "TestMessage"; }
bool DisplayDSCCall::isPositionRequestMessage(DSCMessage const& aMessage) { return aMessage.className() == "PositionRequestMessage"; }
bool DisplayDSCCall::isGroupMessage(DSCMessage const& aMessage) { return aMessage.addressee().addresseeType() == AddresseeType::GROUP; }
bool DisplayDSCCall::isAllShipsMessage(DSCMessage const& aMessage) { return aMessage.addressee().addresseeType() == AddresseeType::ALLSHIPS; }

void DisplayDSCCall::fillAddressee(DSCMessage const& aMessage, std::string const& name)
{
    if (isAllShipsMessage(aMessage))
        setLabelText(LabelTO, screenLabel("DSCCallAllShipslbl"));
    else
        setLabelText(LabelTO, aMessage.addressee().addressee() + " " + generateName(checkLenght(name)));
}

void DisplayDSCCall::loadCallInfo(MessagePtr const& aMessage, std::string const& name)
{
    // A null message leaves every label as it was.
    if (!aMessage)
        return;
    DSCMessage const& message = *aMessage;
    // The row shows the kind of call for a test, a position request or a group call, else the
    // category; its caption says which ("tipo:" or "categoría:" in Spanish).
    bool const kindShown = isTestMessage(message) || isPositionRequestMessage(message) || isGroupMessage(message);
    setLabelText(LabelSetCallType, screenLabel(kindShown ? "DSCCallTypeCaptionlbl" : "DSCCallCategoryCaptionlbl"));
    if (isTestMessage(message)) {
        setLabelText(LabelCallType, screenLabel("DSCCallTestlbl"));
    } else {
        std::string type;
        if (isPositionRequestMessage(message))
            type = screenLabel("DSCCallPosRequestlbl");
        else if (isGroupMessage(message))
            type = screenLabel("DSCCallGrouplbl");
        else
            type = ReceivedCallTexts::category(message.category());
        setLabelText(LabelCallType, type);
        setLabelActive(LabelSetCallType, true);
        setLabelActive(LabelCallType, true);
    }

    fillAddressee(message, name);

    // A group call names its kind too but keeps its channel row, hence a condition apart from
    // kindShown.
    bool noChannel = isTestMessage(message) || isPositionRequestMessage(message);
    if (noChannel) {
        setLabelActive(LabelTrafficChannel, false);
        setLabelActive(LabelSetTrafficChannel, false);
    } else {
        // A call without a working channel shows it as none rather than failing.
        auto const& channel = message.subSequentChannel();
        // The null test comes first, so the number is read only from a channel that exists.
        bool none = !channel || channel->channelNumber() == "none";
        setLabelText(LabelTrafficChannel, none ? screenLabel("DSCNoChannellbl") : channel->channelNumber());
        // Both labels are switched on again because an earlier position request or test may have
        // hidden them.
        setLabelActive(LabelTrafficChannel, true);
        setLabelActive(LabelSetTrafficChannel, true);
    }
    setLabelActive(LabelCallTime, false);
}

void DisplayDSCCall::controlCallTime()
{
    setLabelActive(LabelCallTime, true);
    setLabelActive(LabelCallTimeInfo, false);
    setLabelText(LabelCallTime, std::to_string(_callTime));
    // The label gets the value before the decrement, so from 2 three steps show 2, 1, 0 and leave
    // -1.
    --_callTime;
}

void DisplayDSCCall::resetCallTimeLabels()
{
    setLabelActive(LabelCallTime, false);
    setLabelActive(LabelCallTimeInfo, true);
    _callTime = kCallTimeStart;
}

}
