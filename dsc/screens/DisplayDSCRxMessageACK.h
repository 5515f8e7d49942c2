#pragma once

#include "dsc/screens/DisplayDSCManualSet.h"

#include <memory>
#include <string>

namespace Simulation::DSCMessages {
class DSCMessage;
}

namespace Simulation::VHF {

// The acknowledgement of a logged received call, before it is sent: from (the own MMSI, or the group
// called), to (the caller), category and the working channel, which is also the two-digit field a
// channel of the trainee's own is keyed into. Options: 1 acknowledge (able to comply, on the channel
// shown), 2 change the working channel, 3 back to the log.
class DisplayDSCRxMessageACK final : public DisplayDSCManualSet {
public:
    static constexpr int kOptions = 3;

    DisplayDSCRxMessageACK();
    std::string typeName() const override { return "DisplayDSCRxMessageACK"; }
    // channel, invalidChannel, cursors (^ for the cursor shown).
    void describe(Engine::Description& out) const override;

    // Shows the reply being prepared.
    void loadDisplay(std::shared_ptr<DSCMessages::DSCMessage> const& message);

    void resetCurrentOption() override { _currentOption = 1; }
    // Every cursor hidden, keying from the first digit.
    void initDisplay() override;
    void onButtonUp() override { DisplayDSCManualSet::onButtonUp(); }
    void onButtonDown() override { DisplayDSCManualSet::onButtonDown(); }
    // The cursor of the digit being keyed blinks; a field reading "none" becomes "00" to be keyed.
    void setBlinkPointer() override;

    // The channel in the field: proposed or keyed.
    std::string getChannel() const { return labelText(labelManualSet); }
    // Blinks the refused-channel banner (on, off, on, off, on, 0.3 s each, then hidden).
    void invalidChannel();

    LabelRef labelId;
    LabelRef labelTo;
    LabelRef labelCategory;
    LabelRef labelChTraffic;
    LabelRef labelInvalidCh;

protected:
    void onEnable() override;

private:
    Engine::Routine invalidChannelBlink();
};

}
