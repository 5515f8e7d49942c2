#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// Places a mode selector in a strip 0.06 of the screen's width wide just right of the chosen line,
// as tall as it. A missing selector or line is skipped.
void placeSelector(LabelRef const& selector, LabelRef const& line);

}
