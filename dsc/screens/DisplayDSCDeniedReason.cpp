/*
 * Writes ten reasons, the way back and the exit as one list of options each time onEnable runs.
 */
#include "dsc/screens/DisplayDSCDeniedReason.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    // Labels count from 1 and text keys from 0: option 3 is LabelReason3 with DSCDenied2lbl, in
    // step with reason code 2.
    constexpr std::array<ScreenText, 13> kTexts { {
        { "Title", "DSCDeniedTitlelbl" },
        { "LabelReason1", "DSCDenied0lbl" },
        { "LabelReason2", "DSCDenied1lbl" },
        { "LabelReason3", "DSCDenied2lbl" },
        { "LabelReason4", "DSCDenied3lbl" },
        { "LabelReason5", "DSCDenied4lbl" },
        { "LabelReason6", "DSCDenied5lbl" },
        { "LabelReason7", "DSCDenied6lbl" },
        { "LabelReason8", "DSCDenied7lbl" },
        { "LabelReason9", "DSCDenied8lbl" },
        { "LabelReason10", "DSCDenied9lbl" },
        { "LabelBack", "DSCDeniedBacklbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

void DisplayDSCDeniedReason::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
