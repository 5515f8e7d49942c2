/*
 * Writes the three texts of the test's closing screen on each enable, so a changed language shows
 * the next time.
 */
#include "dsc/screens/DisplayDSCAlarmTestFinal.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 3> kTexts { {
        { "Title", "DSCTestAlarmTitlelbl" },
        { "LabelDone", "DSCTestAlarmDonelbl" },
        { "LabelEnt", "DSCTestEntBacklbl" },
    } };
}

void DisplayDSCAlarmTestFinal::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
