#pragma once

#include "radio/screens/Display.h"

#include <memory>

namespace Simulation::DSCMessages {
class DSCMessage;
}

namespace Simulation::VHF {

// The summary of the own distress alert: own MMSI, nature of distress, time and position, and the
// countdown that runs while DISTRESS is held (5 ... 0). Options: 1 back to the nature of distress,
// 2 previous screen (position and time), 3 exit.
class DisplayDSCDistressCall final : public Display {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    DisplayDSCDistressCall();
    std::string typeName() const override { return "DisplayDSCDistressCall"; }
    void describe(Engine::Description& out) const override;

    // Fills the summary from a DistressMessage; anything else is ignored.
    void loadDistressCallInfo(MessagePtr const& aMessage);
    void controlCallTime();
    int getCallTime() const { return _callTime; }
    void resetCallTimeLabels();

    LabelRef LabelShipInDistress;
    LabelRef LabelCallType;
    LabelRef LabelDissNature;
    LabelRef LabelTimePos;
    LabelRef LabelLatitude;
    LabelRef LabelLongitude;
    LabelRef LabelCallTime;
    LabelRef LabelCallTimeInfo;

protected:
    void onEnable() override;

private:
    static constexpr int kCallTimeStart = 5;
    int _callTime { kCallTimeStart };
};

// The text of a nature of distress in the language in use; empty outside the twelve natures.
std::string natureOfDistressText(int index);

}
