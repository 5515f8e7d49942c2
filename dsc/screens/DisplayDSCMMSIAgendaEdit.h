#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// An address-book entry being edited.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCMMSIAgendaEdit final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCMMSIAgendaEdit"; }
};

}
