#pragma once

#include "dsc/screens/DisplayDSCManualSet.h"

#include <string>

namespace Simulation::VHF {

// Base of the two screens on which the trainee keys a working channel of his own into the two-digit
// field that shows the one proposed (answering a received call, answering one from the log): keying
// starts from the first digit, from 00 when the call proposed none, and a refused channel blinks
// the screen's banner (LabelInvalidCh; LabelNotInPlan for a channel the plan in use lacks).
class DisplayDSCChannelEntry : public DisplayDSCManualSet {
public:
    // The manual-entry fields, then channel, invalidChannel, notInPlan, cursors (^ for the cursor shown).
    void describe(Engine::Description& out) const override;

    void resetCurrentOption() override { _currentOption = 1; }
    // Every cursor hidden, keying from the first digit.
    void initDisplay() override;
    // The cursor of the digit being keyed blinks; a field reading "none" becomes "00" to be keyed.
    void setBlinkPointer() override;

    // The channel in the field: proposed or keyed.
    std::string getChannel() const { return labelText(labelManualSet); }
    // Blinks the refused-channel banner (on, off, on, off, on, 0.3 s each, then hidden).
    void invalidChannel();
    // Blinks, in the same way, the banner that says the channel is not one of the plan in use.
    void channelNotInPlan();
    // The banner hidden, for a fresh call.
    void hideChannelNotInPlan();

    // Whether the field reads none: the call proposes no working channel.
    bool showsNoChannel() const;

protected:
    explicit DisplayDSCChannelEntry(int options);

    // The working channel the call proposed, and the refused-channel banner.
    virtual LabelRef const& workingChannelLabel() const = 0;
    virtual LabelRef const& invalidChannelLabel() const = 0;
};

}
