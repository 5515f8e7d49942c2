#pragma once

#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

class Display;

// What the DSC menu and the call composer share: UP and DOWN move the option pointer of the shown
// screen on release, wrapping round; the exit and previous-screen paths.
class VHFDSCMenuBaseState : public VHFActiveState {
public:
    explicit VHFDSCMenuBaseState(BaseDevice& aDevice);

    // Places the pointer at the shown screen's current option.
    void initState() override;
    void ClrClick() override { }
    void UpClickDown() override;
    void UpClickUp() override;
    void DownClickDown() override;
    void DownClickUp() override;

    // Every screen back to its first option, the main channel screen, the normal channel state.
    void onExitClick();
    // The screen being left goes back to its first option, and the one before is shown.
    void onPrevPageClick(Display* previousPage);

    // Held UP or DOWN repeats nothing on a menu.
    void ButtonUpPressed(float elapsedTime) { (void)elapsedTime; }
    void ButtonDownPressed(float elapsedTime) { (void)elapsedTime; }
};

}
