#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "radio/screens/Display.h"

namespace Simulation::VHF {

// A warning banner of a DSC screen blinked `steps` times (shown, hidden, shown, ...), `step`
// seconds each, then left hidden. The screen starts it as one of its routines.
Engine::Routine blinkBanner(LabelRef banner, int steps, double step);

// The banner "channel not in plan" of a screen that offers a working channel: blinked as the
// screen's routine "notInPlanBlink", hidden (the routine stopped), and told by `inspect`.
void blinkNotInPlan(Engine::Component& screen);
void hideNotInPlan(Engine::Component& screen);
void describeNotInPlan(Engine::Component const& screen, Engine::Description& out);

}
