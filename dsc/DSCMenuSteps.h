#pragma once

namespace Simulation::VHF {

class Display;
class VHFDevice;

// What the DSC states do alike on their menu screens: UP and DOWN move the option pointer, exit and
// the DSC key go to the channel screen, previous back to the screen before.
struct DSCMenuSteps {
    // The option pointer of the screen shown one option back (UP) or on (DOWN), wrapping round;
    // nothing while no screen is shown.
    static void pointerBack(VHFDevice& vhf);
    static void pointerForward(VHFDevice& vhf);
    // Every screen back to its first option, the main channel screen, the normal channel state.
    static void toMainScreen(VHFDevice& vhf);
    // The DSC key's way out to the channel screen: the main channel screen is shown, then every
    // screen goes back to its first option, and the radio is in its normal channel state.
    static void leaveByDSCKey(VHFDevice& vhf);
    // The position and time the radio's calls carry from now on: `source` is
    // Constants::POS_SOURCE_MANUAL (the one keyed by hand) or POS_SOURCE_GPS (the plotter's). The
    // channel screen's MANUAL or GPS mark shows which.
    static void usePositionSource(VHFDevice& vhf, int source);
    // The screen being left goes back to its first option, and `previousPage` is shown.
    static void toPreviousScreen(VHFDevice& vhf, Display* previousPage);
};

}
