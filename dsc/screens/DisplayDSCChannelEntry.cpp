#include "dsc/screens/DisplayDSCChannelEntry.h"

#include "dsc/screens/BannerBlink.h"
#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"

namespace Simulation::VHF {

namespace {
    constexpr double kBlinkStep = 0.3;
    constexpr int kInvalidBlinkSteps = 5;
    constexpr char const* kNotInPlanBanner = "LabelNotInPlan";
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
    auto* notInPlan = screenObject(gameObject(), kNotInPlanBanner);
    out.emplace_back("notInPlan", notInPlan && notInPlan->activeSelf() ? "shown" : "hidden");
    std::string cursors;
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

bool DisplayDSCChannelEntry::showsNoChannel() const { return ReceivedCallTexts::isNoChannel(labelText(workingChannelLabel())); }

void DisplayDSCChannelEntry::invalidChannel() { startRoutine("invalidChannelBlink", blinkBanner(invalidChannelLabel(), kInvalidBlinkSteps, kBlinkStep)); }

void DisplayDSCChannelEntry::channelNotInPlan()
{
    if (auto* banner = screenObject(gameObject(), kNotInPlanBanner))
        startRoutine("notInPlanBlink", blinkBanner(banner->ref(), kInvalidBlinkSteps, kBlinkStep));
}

void DisplayDSCChannelEntry::hideChannelNotInPlan()
{
    stopRoutine("notInPlanBlink");
    if (auto* banner = screenObject(gameObject(), kNotInPlanBanner))
        banner->setActive(false);
}

}
