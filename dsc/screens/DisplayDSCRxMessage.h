#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// One entry of the received-call log.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCRxMessage final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCRxMessage"; }
};

}
