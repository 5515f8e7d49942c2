#pragma once

#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

class Display;

// The DSC setup menu and its two mode selectors: how the radio answers a received position request,
// and whether its own position comes from the GPS or from the trainee's entry. It hands over to the
// address book, the position and time editor and the internal tests.
class VHFDSCMenuSetupState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCMenuSetupState"; }

    void initState() override { }
    void MenuDSCClickUp() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    void analizeDisplayDSCSetup();
    void analizeDisplayDSCPosRequest();
    void analizeDisplayDSCPosSource();
    // Resets the shown screen's option and shows previousPage.
    void onPrevPageClick(Display* previousPage);
    // Every screen back to its first option, the main screen, normal operation.
    void onExitClick();
};

}
