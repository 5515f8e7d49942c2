/*
 * Sets the option count and the fixed texts of the setup menu.
 */
#include "dsc/screens/DisplayDSCSetup.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 8> kTexts { {
        { "Title", "DSCSetupTitlelbl" },
        { "LabelPosRequest", "DSCSetupPosRequestlbl" },
        { "LabelPosSource", "DSCSetupPosSourcelbl" },
        { "LabelAgenda", "DSCSetupAgendalbl" },
        { "LabelInternalTest", "DSCSetupInternalTestlbl" },
        { "LabelPosTime", "DSCSetupPosTimelbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

// The count comes from the shared constant, not from kTexts, whose eight entries include the
// title; adding a text there adds no option.
DisplayDSCSetup::DisplayDSCSetup() { _numberOfOptions = Constants::OPTIONS_DISPLAY_SETUP; }

void DisplayDSCSetup::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
