#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The address book.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCMMSIAgenda final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCMMSIAgenda"; }
};

}
