#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The radio screen of the twelve natures of distress in the radio's order (option - 1 is the nature), previous and exit.
class DisplayDSCNatureOfDistress final : public Display {
public:
    DisplayDSCNatureOfDistress();
    std::string typeName() const override { return "DisplayDSCNatureOfDistress"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
