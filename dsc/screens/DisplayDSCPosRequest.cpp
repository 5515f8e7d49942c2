/*
 * Labels the position-request screen and marks the mode in use. Enabling the screen writes only
 * the texts; the marker moves only when setSelector() is called, so a change of mode has to be
 * passed in there.
 */
#include "dsc/screens/DisplayDSCPosRequest.h"

#include "dsc/screens/DSCSelector.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 6> kTexts { {
        { "Title", "DSCPosRequestTitlelbl" },
        { "LabelOff", "DSCPosRequestOfflbl" },
        { "LabelManual", "DSCPosRequestManuallbl" },
        { "LabelAuto", "DSCPosRequestAutolbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

DisplayDSCPosRequest::DisplayDSCPosRequest() { _numberOfOptions = Constants::OPTIONS_DISPLAY_POS_REQUEST; }

void DisplayDSCPosRequest::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCPosRequest::setSelector(int currentMode)
{
    switch (currentMode) {
    case Constants::POS_REQUEST_OFF:
        placeSelector(selector, labelOff);
        break;
    case Constants::POS_REQUEST_MANUAL:
        placeSelector(selector, labelManual);
        break;
    case Constants::POS_REQUEST_AUTO:
        placeSelector(selector, labelAuto);
        break;
    // A value that is none of the three modes leaves the selector where it was, so the screen goes
    // on marking the previous mode.
    default:
        break;
    }
}

}
