#pragma once

#include "radio/screens/Display.h"

#include <string>

namespace Simulation::VHF {

// Base of the two log menus (sent and received calls): the size of each of the direction's two lists,
// with how many of their entries are unread in the received log. Options: 1 distress calls, 2 other calls, 3 previous
// screen (the DSC menu), 4 exit.
class DisplayDSCMemory : public Display {
public:
    static constexpr int kOptions = 4;

    DisplayDSCMemory() { _numberOfOptions = kOptions; }
    // distress, others: the two counts as shown.
    void describe(Engine::Description& out) const override;

    // The totals and unread counts of the direction's other-calls and distress lists.
    void loadDisplay(int totalOtherMessages, int totalDistressMessages, int newOtherMessages, int newDistressMessages);
    void initDisplay() override { _currentOption = 1; }

    // "3 calls", or "3 calls (1 new)" when some are unread.
    static std::string countText(int total, int unread);

    LabelRef LabelDistressMessages;
    LabelRef LabelOtherMessages;

protected:
    void onEnable() override;
    // The label key of the screen's title.
    virtual char const* titleKey() const = 0;
    // Whether the counts say how many entries are unread (the received log).
    virtual bool countsUnread() const { return true; }
};

}
