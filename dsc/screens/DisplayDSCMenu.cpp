/*
 * Ties the DSC menu's text objects to their label keys and sets its option count. The table is
 * applied whenever the screen is enabled.
 */
#include "dsc/screens/DisplayDSCMenu.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 10> kTexts { {
        { "Title", "DSCMenuTitlelbl" },
        { "LabelIndividual", "DSCMenuIndividuallbl" },
        { "LabelGroup", "DSCMenuGrouplbl" },
        { "LabelAllShips", "DSCMenuAllShipslbl" },
        { "LabelDistress", "DSCMenuDistresslbl" },
        { "LabelTest", "DSCMenuTestlbl" },
        { "LabelRxLog", "DSCMenuRxLoglbl" },
        { "LabelTxLog", "DSCMenuTxLoglbl" },
        { "LabelSetup", "DSCMenuSetuplbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

// The count is a constant of its own, not the size of kTexts, so a line added to the table does
// not change it.
DisplayDSCMenu::DisplayDSCMenu() { _numberOfOptions = Constants::OPTIONS_DISPLAY_MENUDSC; }

void DisplayDSCMenu::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
