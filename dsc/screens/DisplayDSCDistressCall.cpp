/*
 * Fills the summary of the own distress alert and runs its countdown. loadDistressCallInfo copies
 * the message into the labels, while controlCallTime and resetCallTimeLabels work on _callTime
 * alone. The file also turns a nature of distress into text, a function the relay summary shares.
 */
#include "dsc/screens/DisplayDSCDistressCall.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"
#include "radio/model/DistressMessage.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 9> kTexts { {
        { "Title", "DSCDistressTitlelbl" },
        { "LabelSetShip", "DSCDistressShipCaptionlbl" },
        { "LabelSetNature", "DSCDistressNatureCaptionlbl" },
        { "LabelSetPos", "DSCDistressPosCaptionlbl" },
        { "LabelCallType", "DSCCallDistresslbl" },
        { "LabelCallTimeInfo", "DSCDistressHoldlbl" },
        { "LabelNature", "DSCDistressNatureOptionlbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

std::string natureOfDistressText(int index)
{
    // The range is checked before the key is built, so a number without a nature gives an empty
    // text rather than an unknown key. Index 3 gives the key DSCNature3lbl.
    if (index < 0 || index >= static_cast<int>(Constants::natureType.size()))
        return {};
    return screenLabel("DSCNature" + std::to_string(index) + "lbl");
}

DisplayDSCDistressCall::DisplayDSCDistressCall() { _numberOfOptions = Constants::OPTIONS_DISPLAY_CALL; }

void DisplayDSCDistressCall::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("callTime", std::to_string(_callTime));
}

void DisplayDSCDistressCall::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCDistressCall::loadDistressCallInfo(MessagePtr const& aMessage)
{
    // The family check has to precede the static_cast, which verifies nothing itself; the null
    // test precedes both because the check dereferences the message.
    if (!aMessage || !DSCMessages::DistressMessage::isDistressFamily(*aMessage))
        return;
    auto const& distress = static_cast<DSCMessages::DistressMessage const&>(*aMessage);
    // The sender is the ship in distress here, unlike in a relay, where the message names another
    // field for it.
    setLabelText(LabelShipInDistress, distress.mmsiEmitter());
    setLabelText(LabelCallType, screenLabel("DSCCallDistresslbl"));
    setLabelText(LabelDissNature, natureOfDistressText(static_cast<int>(distress.natureType())));
    setLabelText(LabelTimePos, distress.distressTime());
    if (auto const& position = distress.distressPosition()) {
        setLabelText(LabelLatitude, position->latitudeForDisplay());
        setLabelText(LabelLongitude, position->longitudeForDisplay());
    }
    // Hides the countdown value but does not rewind it; resetCallTimeLabels does that.
    setLabelActive(LabelCallTime, false);
}

void DisplayDSCDistressCall::controlCallTime()
{
    setLabelActive(LabelCallTime, true);
    setLabelActive(LabelCallTimeInfo, false);
    setLabelText(LabelCallTime, std::to_string(_callTime));
    // Counting down after the text is written makes six steps show 5 to 0 and leaves -1, which
    // marks the end.
    --_callTime;
}

void DisplayDSCDistressCall::resetCallTimeLabels()
{
    setLabelActive(LabelCallTime, false);
    setLabelActive(LabelCallTimeInfo, true);
    // Without this a countdown broken off at 3 would go on from there at the next attempt.
    _callTime = kCallTimeStart;
}

}
