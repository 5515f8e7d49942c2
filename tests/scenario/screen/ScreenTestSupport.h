#pragma once

#include "tests/support/TrainerRun.h"

namespace ScreenTest {

// The trainer run of the simulator's screens, on the shipped course.
using SimulatorRun = TestSupport::TrainerRun;

}
