#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The radio screen of the category of an all-ships call: safety or urgency.
class DisplayDSCAllShips final : public Display {
public:
    DisplayDSCAllShips();
    std::string typeName() const override { return "DisplayDSCAllShips"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
