/*
 * Collects a position and time for a distress alert and gives them back to the composer. Each key
 * goes to the position screen until PosTimeKeying::enter reports that the entry is complete; then
 * the values are built, the composing state takes over and receives them, and the options return
 * on the same screen.
 */
#include "dsc/VHFDSCMenuTxPosTimeEditState.h"

#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFDSCMenuTxPosTimeEditState::initState()
{
    // Drops the position of an earlier session, so it cannot be handed back as the new one.
    keying.newPos.reset();
    if (auto& screen = _device()->screens().displayPosTime)
        screen->initEditing();
}

DisplayDSCPosTimeEntry* VHFDSCMenuTxPosTimeEditState::entryScreen() const { return _device()->screens().displayPosTime.get(); }

void VHFDSCMenuTxPosTimeEditState::UpClickDown()
{
    if (auto& screen = _device()->screens().displayPosTime)
        screen->onButtonUp();
}

void VHFDSCMenuTxPosTimeEditState::DownClickDown()
{
    if (auto& screen = _device()->screens().displayPosTime)
        screen->onButtonDown();
}

void VHFDSCMenuTxPosTimeEditState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    if (!vhf.screens().displayPosTime)
        return;
    DisplayDSCPosTime& screen = *vhf.screens().displayPosTime;
    if (!PosTimeKeying::enter(screen))
        return;
    // Keying finished: the keyed values go back to the composer.
    screen.stopPointerBlink();
    createNewPosTime();
    if (vhf.distressManualPosDLG)
        vhf.distressManualPosDLG(true);
    // The position screen is still shown here, and the composer's initState creates no message for
    // it, so the alert being composed survives the return.
    vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
    if (auto* composer = dynamic_cast<VHFDSCMenuTxState*>(
            vhf.getState(VHFStateEvents::VHFMENUDSCTXEVENT))) {
        // The composer holds a position by value, so a missing one becomes a default Position.
        composer->newPos = keying.newPos ? *keying.newPos : Position {};
        // An unknown time goes back as "88:88", so that a real 00:00 stays a time.
        composer->newTime = keying.timeText();
    }
    vhf.display().checkPointer(screen.currentOption());
    screen.setActiveLabels();
}

} // namespace Simulation::VHF
