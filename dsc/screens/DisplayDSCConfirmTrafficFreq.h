#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// A confirmation of the working channel: when shown, the channel blinks alone until
// setActiveLabels brings back the pointer and the four options (accept, change, previous, exit).
// No state shows it; the radio resets it with the other menus.
class DisplayDSCConfirmTrafficFreq final : public Display {
public:
    DisplayDSCConfirmTrafficFreq();
    std::string typeName() const override { return "DisplayDSCConfirmTrafficFreq"; }

    // Hides the pointer and the options and starts blinking the channel.
    void initDisplay() override;
    // Stops the blink and shows the channel, the pointer and the options.
    void setActiveLabels();

    LabelRef pointer;
    LabelRef labelTrafficFreq;
    LabelRef labelAccept;
    LabelRef labelChange;
    LabelRef labelPrev;
    LabelRef labelExit;

protected:
    void onEnable() override;

private:
    Engine::Routine labelTrafficFreqBlink();
};

}
