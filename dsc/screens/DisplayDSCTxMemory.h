/*
 * Adapts the shared log menu to sent calls, with its own title and no count of unread entries.
 */
#pragma once

#include "dsc/screens/DisplayDSCMemory.h"

namespace Simulation::VHF {

// The sent-call log menu.
class DisplayDSCTxMemory final : public DisplayDSCMemory {
public:
    std::string typeName() const override { return "DisplayDSCTxMemory"; }

protected:
    char const* titleKey() const override { return "DSCTxMemoryTitlelbl"; }
    bool countsUnread() const override { return false; }
};

}
