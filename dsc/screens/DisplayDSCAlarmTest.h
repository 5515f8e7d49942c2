#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The alarm test's start screen: start, or back to the test menu.
class DisplayDSCAlarmTest final : public Display {
public:
    DisplayDSCAlarmTest();
    std::string typeName() const override { return "DisplayDSCAlarmTest"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
