#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// A received call to answer: able or unable to comply.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCRxAble final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCRxAble"; }
};

}
