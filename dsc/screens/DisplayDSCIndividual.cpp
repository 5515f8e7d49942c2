/*
 * Sets up a screen with an address option, previous and exit: the option count comes from
 * Constants at construction, and onEnable writes the four texts from the table.
 */
#include "dsc/screens/DisplayDSCIndividual.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "Title", "DSCIndividualTitlelbl" },
        { "LabelAddress", "DSCIndividualAddresslbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

DisplayDSCIndividual::DisplayDSCIndividual() { _numberOfOptions = Constants::OPTIONS_DISPLAY_INDIVIDUAL; }

void DisplayDSCIndividual::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
