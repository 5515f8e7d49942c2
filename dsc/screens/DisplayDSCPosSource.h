#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// Where the own position comes from: entered by hand or from the GPS. A selector marks the source in use.
class DisplayDSCPosSource final : public Display {
public:
    DisplayDSCPosSource();
    std::string typeName() const override { return "DisplayDSCPosSource"; }

    // Moves the selector beside the line of the source: 1 manual, 2 GPS.
    void setSelector(int currentMode);

    LabelRef selector;
    LabelRef labelManual;
    LabelRef labelGPS;

protected:
    void onEnable() override;
};

}
