#pragma once

#include "dsc/VHFDSCMenuBaseState.h"

namespace Simulation::VHF {

// The DSC menu: the kind of call to compose (individual, group, all ships, distress, test), the
// received and sent call logs, the setup, and exit. ENT opens the option under the pointer.
class VHFDSCMenuState final : public VHFDSCMenuBaseState {
public:
    // The menu's options.
    enum Option {
        INDIVIDUAL = 1,
        GROUP = 2,
        ALLSHIPS = 3,
        DISTRESS = 4,
        TEST = 5,
        RXCALLS = 6,
        TXCALLS = 7,
        SETUP = 8,
        EXIT = 9,
    };

    explicit VHFDSCMenuState(BaseDevice& aDevice);
    std::string_view className() const override { return "VHFDSCMenuState"; }

    // Back to the main channel screen on the press itself. No hold is reported: the press has left
    // the menu, and its reports would reach the channel state, which opens the menu again at 2 s.
    void MenuDSCClickDown() override;
    // The release of the press that opened the menu ends its reporting.
    void MenuDSCClickUp() override;
    void EntClickDown() override;

    // Shows the pick list filled for the composer's call: the groups of the address book for a
    // group call, its other entries for any other call.
    void loadAgenda();

    void ButtonMenuDSCPressed(float elapsedTime) { (void)elapsedTime; }
};

}
