#include "dsc/screens/DisplayDSCRxMessageACK.h"

#include "dsc/screens/DisplayDSCRxAble.h"
#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DSCMessage.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr double kBlinkStep = 0.3;
    constexpr int kInvalidBlinkSteps = 5;

    constexpr std::array<ScreenText, 10> kTexts { {
        { "Title", "DSCLogACKTitlelbl" },
        { "LabelSetId", "DSCRxFromCaptionlbl" },
        { "LabelSetTo", "DSCCallToCaptionlbl" },
        { "LabelSetCategory", "DSCRxCategoryCaptionlbl" },
        { "LabelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "LabelInvalidCh", "DSCRxInvalidChannellbl" },
        { "LabelHint", "DSCEntryHintlbl" },
        { "LabelSend", "DSCLogACKSendlbl" },
        { "LabelChange", "DSCRxChangeChannellbl" },
        { "LabelBack", "DSCLogACKBacklbl" },
    } };
}

DisplayDSCRxMessageACK::DisplayDSCRxMessageACK()
{
    _numberOfOptions = kOptions;
    stringPointer = 0;
}

void DisplayDSCRxMessageACK::describe(Engine::Description& out) const
{
    DisplayDSCManualSet::describe(out);
    out.emplace_back("channel", getChannel());
    out.emplace_back("invalidChannel", isLabelActive(labelInvalidCh) ? "shown" : "hidden");
    std::string cursors;
    for (auto const& p : pointers)
        cursors += isLabelActive(p) ? '^' : '_';
    out.emplace_back("cursors", cursors);
}

void DisplayDSCRxMessageACK::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCRxMessageACK::loadDisplay(std::shared_ptr<DSCMessages::DSCMessage> const& message)
{
    if (!message)
        return;
    setLabelText(labelId, message->mmsiEmitter());
    setLabelText(labelTo, message->addressee().addressee());
    setLabelText(labelCategory, ReceivedCallTexts::category(message->category()));
    setLabelText(labelChTraffic, ReceivedCallTexts::workingChannel(*message));
    setLabelActive(labelInvalidCh, false);
}

void DisplayDSCRxMessageACK::initDisplay()
{
    disablePointers();
    stringPointer = 0;
}

void DisplayDSCRxMessageACK::setBlinkPointer()
{
    DisplayDSCManualSet::setBlinkPointer();
    // Two digits are keyed: a call without a working channel starts from 00.
    if (labelText(labelChTraffic) == DisplayDSCRxAble::kNoChannel)
        setLabelText(labelChTraffic, "00");
}

void DisplayDSCRxMessageACK::invalidChannel() { startRoutine("invalidChannelBlink", invalidChannelBlink()); }

Engine::Routine DisplayDSCRxMessageACK::invalidChannelBlink()
{
    bool shown = true;
    for (int step = 0; step < kInvalidBlinkSteps; ++step) {
        setLabelActive(labelInvalidCh, shown);
        co_await Engine::seconds(kBlinkStep);
        shown = !shown;
    }
    setLabelActive(labelInvalidCh, false);
}

}
