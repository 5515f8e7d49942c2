/*
 * Handles the shared part of keying a two-digit channel over a proposed one. initDisplay resets
 * the cursors and the digit position, setBlinkPointer prepares the field for keying, and the
 * banner methods report a refused channel. The derived screen supplies the labels through
 * workingChannelLabel and invalidChannelLabel.
 */
#include "dsc/screens/DisplayDSCChannelEntry.h"

#include "dsc/screens/BannerBlink.h"
#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"

namespace Simulation::VHF {

namespace {
    constexpr double kBlinkStep = 0.3;
    // Steps count both phases: five of 0.3 s make three flashes with two gaps, 1.5 s in all.
    constexpr int kInvalidBlinkSteps = 5;
}

DisplayDSCChannelEntry::DisplayDSCChannelEntry(int options)
{
    _numberOfOptions = options;
    stringPointer = 0;
}

void DisplayDSCChannelEntry::describe(Engine::Description& out) const
{
    DisplayDSCManualSet::describe(out);
    out.emplace_back("channel", getChannel());
    out.emplace_back("invalidChannel", isLabelActive(invalidChannelLabel()) ? "shown" : "hidden");
    describeNotInPlan(*this, out);
    std::string cursors;
    // One character per cursor in field order, so "^_" means the first of two digits is being
    // keyed.
    for (auto const& p : pointers)
        cursors += isLabelActive(p) ? '^' : '_';
    out.emplace_back("cursors", cursors);
}

void DisplayDSCChannelEntry::initDisplay()
{
    disablePointers();
    stringPointer = 0;
}

void DisplayDSCChannelEntry::setBlinkPointer()
{
    DisplayDSCManualSet::setBlinkPointer();
    // Two digits are keyed: a call without a working channel starts from 00.
    if (showsNoChannel())
        setLabelText(workingChannelLabel(), "00");
}

// Judged from the text in the field, not from the message, so the answer can change once
// setBlinkPointer writes 00.
bool DisplayDSCChannelEntry::showsNoChannel() const { return ReceivedCallTexts::isNoChannel(labelText(workingChannelLabel())); }

void DisplayDSCChannelEntry::invalidChannel() { startRoutine("invalidChannelBlink", blinkBanner(invalidChannelLabel(), kInvalidBlinkSteps, kBlinkStep)); }

void DisplayDSCChannelEntry::channelNotInPlan() { blinkNotInPlan(*this); }

void DisplayDSCChannelEntry::hideChannelNotInPlan() { hideNotInPlan(*this); }

}
