/*
 * Sets up a two-option start screen: the constructor fixes the option count, and onEnable writes
 * the title, the information line and both options from the table.
 */
#include "dsc/screens/DisplayDSCDisplayTest.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "Title", "DSCTestDisplayTitlelbl" },
        { "LabelInfo", "DSCTestDisplayInfolbl" },
        { "LabelStart", "DSCTestStartlbl" },
        { "LabelPrev", "DSCPreviouslbl" },
    } };
}

DisplayDSCDisplayTest::DisplayDSCDisplayTest() { _numberOfOptions = 2; }

void DisplayDSCDisplayTest::onEnable() { applyScreenTexts(gameObject(), kTexts); }

}
