#pragma once

#include "dsc/screens/DisplayDSCLogMessage.h"

namespace Simulation::VHF {

// One entry of the received-call log. A call that can be acknowledged from the log (an individual or
// group call) offers 1 acknowledge, 2 next, 3 previous, 4 delete, 5 exit; any other entry 1 next,
// 2 previous, 3 delete, 4 exit.
class DisplayDSCRxMessage final : public DisplayDSCLogMessage {
public:
    DisplayDSCRxMessage() { _numberOfOptions = 4; }
    std::string typeName() const override { return "DisplayDSCRxMessage"; }

    // Entry currentIndex of the received distress list / of the other received calls; the sender's
    // name from the book. Nothing is written when currentIndex names no entry.
    void loadDisplayDistress(MessageList const& list, ItemList const& MMSIAgenda);
    void loadDisplayOthers(MessageList const& list, ItemList const& MMSIAgenda);

    // Next 1, previous 2, delete 3, exit 4 (no acknowledge option).
    void resetTags();
    // Next 2, previous 3, delete 4, exit 5 (acknowledge is option 1).
    void moveTags();

    // Whether a logged received call is answered from the log: not an all-ships call, nor exactly an
    // acknowledgement, a position request or a test call.
    static bool isAnswerable(DSCMessages::DSCMessage const& message);

    LabelRef labelACK;
    LabelRef labelNext;
    LabelRef labelPrev;
    LabelRef labelDel;
    LabelRef labelExit;

protected:
    void onEnable() override;
};

}
