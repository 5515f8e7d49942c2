#pragma once

#include "engine/routines/Routine.h"
#include "radio/screens/Display.h"

namespace Simulation::VHF {

// A warning banner of a DSC screen blinked `steps` times (shown, hidden, shown, ...), `step`
// seconds each, then left hidden. The screen starts it as one of its routines.
Engine::Routine blinkBanner(LabelRef banner, int steps, double step);

}
