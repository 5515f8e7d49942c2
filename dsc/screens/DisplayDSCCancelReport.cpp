/*
 * Writes the title and three lines of text each time onEnable runs.
 */
#include "dsc/screens/DisplayDSCCancelReport.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "Title", "DSCCancelReportTitlelbl" },
        { "LabelVoice", "DSCCancelReportVoicelbl" },
        { "LabelWords", "DSCCancelReportWordslbl" },
        { "LabelEnt", "DSCCancelReportEntlbl" },
    } };
}

// With zero options there is nothing to select here, just text to read.
DisplayDSCCancelReport::DisplayDSCCancelReport() { _numberOfOptions = 0; }

void DisplayDSCCancelReport::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
