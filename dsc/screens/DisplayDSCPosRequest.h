#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// How the radio answers a received position request: off, manual (the trainee decides) or automatic. A selector marks the mode in use.
class DisplayDSCPosRequest final : public Display {
public:
    DisplayDSCPosRequest();
    std::string typeName() const override { return "DisplayDSCPosRequest"; }

    // Moves the selector beside the line of the mode: 1 off, 2 manual, 3 automatic.
    void setSelector(int currentMode);

    LabelRef selector;
    LabelRef labelOff;
    LabelRef labelManual;
    LabelRef labelAuto;

protected:
    void onEnable() override;
};

}
