/*
 * Supplies the type name and title key that make the shared log menu of DisplayDSCMemory the
 * received-call one.
 */
#pragma once

#include "dsc/screens/DisplayDSCMemory.h"

namespace Simulation::VHF {

// The received-call log menu.
class DisplayDSCRxMemory final : public DisplayDSCMemory {
public:
    std::string typeName() const override { return "DisplayDSCRxMemory"; }

protected:
    char const* titleKey() const override { return "DSCRxMemoryTitlelbl"; }
};

}
