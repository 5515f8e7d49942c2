/*
 * Holds a notice on screen for a fixed pause and then calls back. startSending starts the routine
 * and finishSending stops it by the same name, so the two strings must stay equal.
 */
#include "dsc/screens/DisplayDSCCancelTransmitting.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 2> kTexts { {
        { "Title", "DSCCancelSendinglbl" },
        { "LabelInfo", "DSCCancelSendingInfolbl" },
    } };
    constexpr double kPause = 3.0;
}

void DisplayDSCCancelTransmitting::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCCancelTransmitting::startSending() { startRoutine("doPause", doPause()); }

void DisplayDSCCancelTransmitting::finishSending() { stopRoutine("doPause"); }

Engine::Routine DisplayDSCCancelTransmitting::doPause()
{
    co_await Engine::seconds(kPause);
    // The callback is tested after the wait, so it may still be set or cleared during the pause.
    if (notifyDLG)
        notifyDLG();
}

}
