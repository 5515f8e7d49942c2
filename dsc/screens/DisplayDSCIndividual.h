#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The radio screen of an individual call's first step; the menu goes straight to the address book, so no state shows it.
class DisplayDSCIndividual final : public Display {
public:
    DisplayDSCIndividual();
    std::string typeName() const override { return "DisplayDSCIndividual"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
