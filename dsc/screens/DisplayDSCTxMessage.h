#pragma once

#include "dsc/screens/DisplayDSCLogMessage.h"

namespace Simulation::VHF {

// One entry of the sent-call log. Options: 1 next entry, 2 previous entry, 3 delete, 4 exit to the
// sent-call log menu.
class DisplayDSCTxMessage final : public DisplayDSCLogMessage {
public:
    static constexpr int kOptions = 4;

    DisplayDSCTxMessage() { _numberOfOptions = kOptions; }
    std::string typeName() const override { return "DisplayDSCTxMessage"; }

    // Entry currentIndex of the sent distress list / of the other sent calls; names from the book.
    // Nothing is written when currentIndex names no entry.
    void loadDisplayDistress(MessageList const& list, ItemList const& MMSIAgenda);
    void loadDisplayOthers(MessageList const& list, ItemList const& MMSIAgenda);

protected:
    void onEnable() override;
};

}
