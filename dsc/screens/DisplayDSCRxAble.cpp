#include "dsc/screens/DisplayDSCRxAble.h"

#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DSCMessage.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr double kBlinkStep = 0.3;
    constexpr int kInvalidBlinkSteps = 5;

    constexpr std::array<ScreenText, 11> kTexts { {
        { "Title", "DSCRxAbleTitlelbl" },
        { "LabelSetCallType", "DSCCallTypeCaptionlbl" },
        { "LabelSetIdShip", "DSCRxFromCaptionlbl" },
        { "labelSetTo", "DSCCallToCaptionlbl" },
        { "LabelSetCategory", "DSCRxCategoryCaptionlbl" },
        { "LabelSetChTraffic", "DSCCallWorkingCaptionlbl" },
        { "LabelInvalidCh", "DSCRxInvalidChannellbl" },
        { "LabelAble", "DSCRxAblelbl" },
        { "LabelUnable", "DSCRxUnablelbl" },
        { "LabelChange", "DSCRxChangeChannellbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

DisplayDSCRxAble::DisplayDSCRxAble()
{
    _numberOfOptions = 4;
    stringPointer = 0;
}

void DisplayDSCRxAble::describe(Engine::Description& out) const
{
    DisplayDSCManualSet::describe(out);
    out.emplace_back("channel", getChannel());
    out.emplace_back("invalidChannel", isLabelActive(LabelInvalidCh) ? "shown" : "hidden");
    std::string cursors;
    for (std::size_t i = 0; i < pointers.size(); ++i)
        cursors += isLabelActive(pointers[i]) ? '^' : '_';
    out.emplace_back("cursors", cursors);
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
    setLabelText(LabelChTraffic, ReceivedCallTexts::workingChannel(*message));
    setLabelActive(LabelInvalidCh, false);
}

void DisplayDSCRxAble::initDisplay()
{
    disablePointers();
    stringPointer = 0;
}

void DisplayDSCRxAble::setBlinkPointer()
{
    DisplayDSCManualSet::setBlinkPointer();
    // Two digits are keyed: a call without a working channel starts from 00.
    if (labelText(LabelChTraffic) == kNoChannel)
        setLabelText(LabelChTraffic, "00");
}

void DisplayDSCRxAble::invalidChannel() { startRoutine("invalidChannelBlink", invalidChannelBlink()); }

Engine::Routine DisplayDSCRxAble::invalidChannelBlink()
{
    bool shown = true;
    for (int step = 0; step < kInvalidBlinkSteps; ++step) {
        setLabelActive(LabelInvalidCh, shown);
        co_await Engine::seconds(kBlinkStep);
        shown = !shown;
    }
    setLabelActive(LabelInvalidCh, false);
}

}
