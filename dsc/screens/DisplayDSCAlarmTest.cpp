/*
 * Sets up a screen of two options and writes its four texts from one table whenever it is enabled.
 */
#include "dsc/screens/DisplayDSCAlarmTest.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "Title", "DSCTestAlarmTitlelbl" },
        { "LabelInfo", "DSCTestAlarmInfolbl" },
        { "LabelStart", "DSCTestStartlbl" },
        { "LabelPrev", "DSCPreviouslbl" },
    } };
}

// The options are LabelStart and LabelPrev; Title and LabelInfo cannot be chosen.
DisplayDSCAlarmTest::DisplayDSCAlarmTest() { _numberOfOptions = 2; }

void DisplayDSCAlarmTest::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
