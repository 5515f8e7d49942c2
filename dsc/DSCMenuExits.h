#pragma once

namespace Simulation::VHF {

class Display;
class VHFDevice;

// The two ways out of a DSC menu screen that every DSC state offers: exit to the channel screen,
// and previous back to the screen before.
struct DSCMenuExits {
    // Every screen back to its first option, the main channel screen, the normal channel state.
    static void toMainScreen(VHFDevice& vhf);
    // The screen being left goes back to its first option, and `previousPage` is shown.
    static void toPreviousScreen(VHFDevice& vhf, Display* previousPage);
};

}
