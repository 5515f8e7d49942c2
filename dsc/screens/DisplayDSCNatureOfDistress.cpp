/*
 * Ties the text objects of the distress-nature list to their label keys and sets the option count.
 * The table is applied whenever the screen is enabled.
 */
#include "dsc/screens/DisplayDSCNatureOfDistress.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    // The number in LabelNature is the nature itself, one less than its option: option 3 is nature
    // 2, on LabelNature2. Renumbering the lines would break that link.
    constexpr std::array<ScreenText, 15> kTexts { {
        { "Title", "DSCNatureTitlelbl" },
        { "LabelNature0", "DSCNature0lbl" },
        { "LabelNature1", "DSCNature1lbl" },
        { "LabelNature2", "DSCNature2lbl" },
        { "LabelNature3", "DSCNature3lbl" },
        { "LabelNature4", "DSCNature4lbl" },
        { "LabelNature5", "DSCNature5lbl" },
        { "LabelNature6", "DSCNature6lbl" },
        { "LabelNature7", "DSCNature7lbl" },
        { "LabelNature8", "DSCNature8lbl" },
        { "LabelNature9", "DSCNature9lbl" },
        { "LabelNature10", "DSCNature10lbl" },
        { "LabelNature11", "DSCNature11lbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

DisplayDSCNatureOfDistress::DisplayDSCNatureOfDistress() { _numberOfOptions = Constants::OPTIONS_DISPLAY_NATURE_DISTRESS; }

void DisplayDSCNatureOfDistress::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
