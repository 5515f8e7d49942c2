/*
 * Blinks a screen's warning banner through a named routine, so that the hide call can stop the
 * same blink midway.
 */
#include "dsc/screens/BannerBlink.h"

#include "dsc/screens/ScreenTexts.h"

namespace Simulation::VHF {

namespace {
    constexpr char const* kNotInPlanBanner = "LabelNotInPlan";
    constexpr char const* kNotInPlanRoutine = "notInPlanBlink";
    constexpr double kNotInPlanStep = 0.3;
    constexpr int kNotInPlanSteps = 5;
}

Engine::Routine blinkBanner(LabelRef banner, int steps, double step)
{
    bool shown = true;
    // With 5 steps of 0.3 s the banner is lit at 0, 0.6 and 1.2 s and dark at 0.3 and 0.9 s.
    for (int i = 0; i < steps; ++i) {
        setLabelActive(banner, shown);
        co_await Engine::seconds(step);
        shown = !shown;
    }
    // An odd number of steps ends lit, so the banner is put out here, 1.5 s after the start for
    // the plan banner.
    setLabelActive(banner, false);
}

void blinkNotInPlan(Engine::Component& screen)
{
    if (auto* banner = screenObject(screen.gameObject(), kNotInPlanBanner))
        screen.startRoutine(kNotInPlanRoutine, blinkBanner(banner->ref(), kNotInPlanSteps, kNotInPlanStep));
}

void hideNotInPlan(Engine::Component& screen)
{
    // Stopped first, or the next step of a running blink could light the banner again.
    screen.stopRoutine(kNotInPlanRoutine);
    if (auto* banner = screenObject(screen.gameObject(), kNotInPlanBanner))
        banner->setActive(false);
}

void describeNotInPlan(Engine::Component const& screen, Engine::Description& out)
{
    auto* banner = screenObject(screen.gameObject(), kNotInPlanBanner);
    // A missing banner is told as hidden.
    out.emplace_back("notInPlan", banner && banner->activeSelf() ? "shown" : "hidden");
}

}
