#pragma once

#include "dsc/VHFDSCPosTimeEntry.h"
#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

class DisplayDSCPosTimeEntry;

// What the two states that key a position and a UTC time share (the radio's own, from the setup
// menu, and a distress alert's): the keying itself, the check of a field and the keyed values made
// from the screen; DSC/MENU abandons the entry for the main channel screen; SCAN and the releases of
// UP and DOWN do nothing.
class VHFDSCPosTimeKeyingState : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;

    // Every screen back to its first option, the main channel screen, the normal channel state.
    void MenuDSCClickDown() override;
    void ScanClickDown() override { }

    // Whether the field ending at the cursor of the entry screen may be accepted.
    bool isValidValue();
    // The entry screen's fields into `keying`.
    void createNewPosTime();

    PosTimeKeying keying;

protected:
    // The screen the position and time are keyed on; null when the panel has none.
    virtual DisplayDSCPosTimeEntry* entryScreen() const = 0;
};

}
