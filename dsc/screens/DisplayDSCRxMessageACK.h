#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The acknowledgement of a logged call.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCRxMessageACK final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCRxMessageACK"; }
};

}
