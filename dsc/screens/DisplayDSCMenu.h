#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The radio screen of the DSC menu: the kind of call to compose, the call logs and the setup.
class DisplayDSCMenu final : public Display {
public:
    DisplayDSCMenu();
    std::string typeName() const override { return "DisplayDSCMenu"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
