/*
 * Reuses the manual number entry with its own title and a default number to start from.
 */
#include "dsc/screens/DisplayDSCShipInDistress.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 1> kTexts { { { "Title", "DSCShipInDistressTitlelbl" } } };
}

void DisplayDSCShipInDistress::onEnable()
{
    // The base goes first, so the title written last stays.
    DisplayDSCManualSet::onEnable();
    applyScreenTexts(gameObject(), kTexts);
}

void DisplayDSCShipInDistress::initDisplay()
{
    setLabelText(labelManualSet, std::string(Constants::DEFAULT_MMSI));
    DisplayDSCManualSet::initDisplay();
}

}
