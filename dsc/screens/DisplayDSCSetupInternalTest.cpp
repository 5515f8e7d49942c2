/*
 * Sets the option count and the fixed texts of the internal test menu.
 */
#include "dsc/screens/DisplayDSCSetupInternalTest.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 7> kTexts { {
        { "Title", "DSCTestTitlelbl" },
        { "LabelSelfTest", "DSCTestSelflbl" },
        { "LabelDisplayTest", "DSCTestDisplaylbl" },
        { "LabelAlarmTest", "DSCTestAlarmlbl" },
        { "LabelLoopbackTest", "DSCTestLoopbacklbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

// The number of options is independent of kTexts: a new test line needs both its text entry and a
// matching change to the constant.
DisplayDSCSetupInternalTest::DisplayDSCSetupInternalTest() { _numberOfOptions = Constants::OPTIONS_DISPLAY_INTERNAL_TEST; }

void DisplayDSCSetupInternalTest::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
