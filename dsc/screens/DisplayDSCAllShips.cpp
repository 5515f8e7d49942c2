/*
 * Prepares the category choice of an all-ships call: the option count is set once on construction,
 * the five texts on each enable.
 */
#include "dsc/screens/DisplayDSCAllShips.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 5> kTexts { {
        { "Title", "DSCAllShipsTitlelbl" },
        { "LabelSafety", "DSCAllShipsSafetylbl" },
        { "LabelUrgency", "DSCAllShipsUrgencylbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

// The count is independent of kTexts, so a new option line needs both changed.
DisplayDSCAllShips::DisplayDSCAllShips() { _numberOfOptions = Constants::OPTIONS_DISPLAY_ALL_SHIPS; }

void DisplayDSCAllShips::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
