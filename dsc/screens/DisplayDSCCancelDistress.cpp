/*
 * Gives a two-option question screen its option count at construction and writes its title and
 * both answers each time onEnable runs.
 */
#include "dsc/screens/DisplayDSCCancelDistress.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 3> kTexts { {
        { "Title", "DSCCancelTitlelbl" },
        { "LabelCancel", "DSCCancelYeslbl" },
        { "LabelKeepWaiting", "DSCCancelNolbl" },
    } };
}

DisplayDSCCancelDistress::DisplayDSCCancelDistress() { _numberOfOptions = 2; }

void DisplayDSCCancelDistress::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
