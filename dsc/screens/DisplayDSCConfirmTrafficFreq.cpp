/*
 * Shows a channel in two phases. initDisplay hides the pointer and options and blinks the channel
 * alone; setActiveLabels ends the blink and brings everything back. The named routine is what
 * links the two, so its name must match in both.
 */
#include "dsc/screens/DisplayDSCConfirmTrafficFreq.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 5> kTexts { {
        { "Title", "DSCConfirmTrafficTitlelbl" },
        { "LabelAccept", "DSCConfirmTrafficOklbl" },
        { "LabelChange", "DSCConfirmTrafficChangelbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
    constexpr double kBlinkHalfPeriod = 0.3;
}

DisplayDSCConfirmTrafficFreq::DisplayDSCConfirmTrafficFreq() { _numberOfOptions = 4; }

void DisplayDSCConfirmTrafficFreq::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCConfirmTrafficFreq::initDisplay()
{
    // The channel label is left out because the blink routine switches it itself.
    for (LabelRef const* label : { &pointer, &labelAccept, &labelChange, &labelPrev, &labelExit })
        setLabelActive(*label, false);
    startRoutine("labelTrafficFreqBlink", labelTrafficFreqBlink());
}

void DisplayDSCConfirmTrafficFreq::setActiveLabels()
{
    // The blink has to stop first, or its next step could hide the channel again. It may also stop
    // while the channel is dark, which is why labelTrafficFreq is in the list below.
    stopRoutine("labelTrafficFreqBlink");
    for (LabelRef const* label : { &labelTrafficFreq, &pointer, &labelAccept, &labelChange, &labelPrev, &labelExit })
        setLabelActive(*label, true);
}

Engine::Routine DisplayDSCConfirmTrafficFreq::labelTrafficFreqBlink()
{
    bool shown = true;
    // The loop has no end of its own and runs until the routine is stopped.
    while (true) {
        setLabelActive(labelTrafficFreq, shown);
        co_await Engine::seconds(kBlinkHalfPeriod);
        shown = !shown;
    }
}

}
