#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The display test's start screen: start, or back to the test menu.
class DisplayDSCDisplayTest final : public Display {
public:
    DisplayDSCDisplayTest();
    std::string typeName() const override { return "DisplayDSCDisplayTest"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
