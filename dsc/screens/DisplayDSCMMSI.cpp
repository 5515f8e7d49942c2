/*
 * Puts a title on the manual digit entry and adds showing or blinking a whole MMSI.
 */
#include "dsc/screens/DisplayDSCMMSI.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 1> kTexts { { { "Title", "DSCMMSITitlelbl" } } };
}

void DisplayDSCMMSI::onEnable()
{
    DisplayDSCManualSet::onEnable();
    applyScreenTexts(gameObject(), kTexts);
}

void DisplayDSCMMSI::setMMSILabel(std::string const& mmsi)
{
    if (Engine::GameObject* digits = screenObject(gameObject(), "LabelMMSI"))
        setLabelText(digits->ref(), mmsi);
    // This also stops the routine setMMSIBlink started, so the number stays lit.
    setActiveLabels();
}

void DisplayDSCMMSI::setMMSIBlink() { startRoutine("labelMMSIBlink", labelMMSIBlink()); }

}
