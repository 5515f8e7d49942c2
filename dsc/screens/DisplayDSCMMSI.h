#pragma once

#include "dsc/screens/DisplayDSCManualSet.h"

namespace Simulation::VHF {

// The addressee's MMSI of a call being composed: shown as picked from the address book, or typed
// digit by digit from "999999999". Options: 1 next, 2 modify, 3 previous, 4 exit.
class DisplayDSCMMSI final : public DisplayDSCManualSet {
public:
    std::string typeName() const override { return "DisplayDSCMMSI"; }

    void resetCurrentOption() override { _currentOption = 1; }
    void initDisplay() override { DisplayDSCManualSet::initDisplay(); }

    // Writes the MMSI into the digits ("LabelMMSI") and shows the options.
    void setMMSILabel(std::string const& mmsi);
    std::string getMMSI() const { return labelText(labelManualSet); }
    void setMMSIBlink();

protected:
    void onEnable() override;
};

}
