#pragma once

#include "dsc/screens/DisplayDSCPosTimeEntry.h"

namespace Simulation::VHF {

// The radio's own position and UTC time, keyed by hand from the setup menu. Keying starts each time
// the screen is shown; then 1 confirm, 2 type again, 3 previous (setup), 4 exit. A hemisphere not yet
// set ("-") is drawn in the display's digit font, a letter in the letter font.
class DisplayDSCPosTimeEdit final : public DisplayDSCPosTimeEntry {
public:
    std::string typeName() const override { return "DisplayDSCPosTimeEdit"; }

    void initDisplay() override;
    void loadDisplay(SimPosTimeData const& currentSimPosTimeData) override;
    // Also back to option 1.
    void hideLabels() override;
    // The hemisphere letter at that position (4 latitude, 10 longitude) set, in the letter font.
    void setHem(std::string const& hem, int index);

protected:
    void hemReplaced(LabelRef const& label) override;

private:
    void applyHemFont(LabelRef const& label);
    char const* titleKey() const override { return "DSCPosTimeEditTitlelbl"; }
};

}
