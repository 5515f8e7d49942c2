/*
 * Labels the position-source screen and marks the source in use. Enabling it writes only the
 * texts, so the marker shows the source last given to setSelector().
 */
#include "dsc/screens/DisplayDSCPosSource.h"

#include "dsc/screens/DSCSelector.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 5> kTexts { {
        { "Title", "DSCPosSourceTitlelbl" },
        { "LabelManual", "DSCPosSourceManuallbl" },
        { "LabelGPS", "DSCPosSourceGPSlbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

DisplayDSCPosSource::DisplayDSCPosSource() { _numberOfOptions = Constants::OPTIONS_DISPLAY_POS_SOURCE; }

void DisplayDSCPosSource::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCPosSource::setSelector(int currentMode)
{
    switch (currentMode) {
    case Constants::POS_SOURCE_MANUAL:
        placeSelector(selector, labelManual);
        break;
    case Constants::POS_SOURCE_GPS:
        placeSelector(selector, labelGPS);
        break;
    // A value that is neither source leaves the selector beside the line it last marked.
    default:
        break;
    }
}

}
