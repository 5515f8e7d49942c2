#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The internal test menu: self test, display test, alarm test and loopback test.
class DisplayDSCSetupInternalTest final : public Display {
public:
    DisplayDSCSetupInternalTest();
    std::string typeName() const override { return "DisplayDSCSetupInternalTest"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
