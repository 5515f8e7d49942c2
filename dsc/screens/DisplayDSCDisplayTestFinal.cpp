/*
 * Writes the title, the closing line and the key hint of a finished test each time onEnable runs.
 */
#include "dsc/screens/DisplayDSCDisplayTestFinal.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 3> kTexts { {
        { "Title", "DSCTestDisplayTitlelbl" },
        { "LabelDone", "DSCTestDisplayDonelbl" },
        { "LabelEnt", "DSCTestEntBacklbl" },
    } };
}

void DisplayDSCDisplayTestFinal::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
