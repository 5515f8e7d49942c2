#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The radio screen of the end of a distress cancellation: what to say on channel 16; ENT closes it.
class DisplayDSCCancelReport final : public Display {
public:
    DisplayDSCCancelReport();
    std::string typeName() const override { return "DisplayDSCCancelReport"; }

protected:
    // Writes the screen's texts in the language in use each time it is lit.
    void onEnable() override;
};

}
