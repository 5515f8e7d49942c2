#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The radio screen of the question after CLR while a distress alert waits: cancel it, or keep waiting for the acknowledgement.
class DisplayDSCCancelDistress final : public Display {
public:
    DisplayDSCCancelDistress();
    std::string typeName() const override { return "DisplayDSCCancelDistress"; }
    // Each showing starts on option 1 (cancel).
    void initDisplay() override { _currentOption = 1; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
