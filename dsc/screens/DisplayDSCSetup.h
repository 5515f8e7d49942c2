#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The setup menu: how position requests are answered, where the own position comes from, the address book, the internal tests and the position and time.
class DisplayDSCSetup final : public Display {
public:
    DisplayDSCSetup();
    std::string typeName() const override { return "DisplayDSCSetup"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
