#pragma once

#include "radio/screens/Display.h"

#include <memory>
#include <string>

namespace Simulation::DSCMessages {
class DSCMessage;
}

namespace Simulation::VHF {

// The summary of an individual, group, all-ships or test call before it is sent: call type,
// addressee, working channel, and the send countdown that runs while ENT is held (2, 1, 0).
// Options: 1 back to the DSC menu, 2 previous screen, 3 exit.
class DisplayDSCCall : public Display {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    DisplayDSCCall();
    std::string typeName() const override { return "DisplayDSCCall"; }
    void describe(Engine::Description& out) const override;

    // Fills the summary; `name` is the addressee's address-book name, empty when not in the book.
    void loadCallInfo(MessagePtr const& aMessage, std::string const& name);
    // One countdown step: shows the next value and counts down by one.
    void controlCallTime();
    // The next value to show; -1 once 0 has been shown.
    int getCallTime() const { return _callTime; }
    // Ends the countdown display and sets the count back to its start.
    void resetCallTimeLabels();

    static bool isTestMessage(DSCMessages::DSCMessage const& aMessage);
    static bool isPositionRequestMessage(DSCMessages::DSCMessage const& aMessage);
    static bool isGroupMessage(DSCMessages::DSCMessage const& aMessage);
    static bool isAllShipsMessage(DSCMessages::DSCMessage const& aMessage);

    LabelRef LabelCallType;
    LabelRef LabelTO;
    LabelRef LabelTrafficChannel;
    LabelRef LabelCallChannel;
    LabelRef LabelCallTime;
    LabelRef LabelCallTimeInfo;
    LabelRef LabelSetTrafficChannel;
    LabelRef LabelSetCallType;

protected:
    void onEnable() override;
    // "all ships", or the MMSI, a blank and the shortened name in brackets.
    void fillAddressee(DSCMessages::DSCMessage const& aMessage, std::string const& name);

    int _callTime { kCallTimeStart };

private:
    static constexpr int kCallTimeStart = 2;
};

}
