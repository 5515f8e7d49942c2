#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The end of the display test: ENT goes back to the test menu.
class DisplayDSCDisplayTestFinal final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCDisplayTestFinal"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
