/*
 * Runs the manual position and time editor in two phases on a single screen. While isEditing is
 * set, UP, DOWN and ENT act on the character under the cursor; when PosTimeKeying::enter reports
 * the end, the keyed values are built and the same keys work the option list. Confirming copies
 * those values into the manual record and selects it as the position source, and choosing to
 * modify returns to the first phase.
 */
#include "dsc/VHFDSCMenuPosTimeEditState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/model/Constants.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

namespace {
    enum PosTimeEditOption { CONFIRM = 1,
        MODIFY = 2,
        PREV = 3,
        EXIT = 4 };
}

void VHFDSCMenuPosTimeEditState::initState()
{
    // An empty newPos means nothing has been completed in this session; setNewPosTime relies on
    // that to leave the record alone.
    keying.newPos.reset();
    isEditing = true;
}

DisplayDSCPosTimeEntry* VHFDSCMenuPosTimeEditState::entryScreen() const { return _device()->screens().displayPosTimeEdit.get(); }

void VHFDSCMenuPosTimeEditState::UpClickDown()
{
    VHFDevice& vhf = *_device();
    if (isEditing) {
        vhf.screens().displayPosTimeEdit->onButtonUp();
        return;
    }
    Display& screen = *vhf.screens().displayPosTimeEdit.display();
    int const n = screen.numberOfOptions();
    // The pointer wraps at both ends: with four options, UP on 1 goes to 4, and DOWN on 4 goes to
    // 1.
    screen.currentOption(screen.currentOption() <= 1 ? n : screen.currentOption() - 1);
    vhf.display().checkPointer(screen.currentOption());
}

void VHFDSCMenuPosTimeEditState::DownClickDown()
{
    VHFDevice& vhf = *_device();
    if (isEditing) {
        vhf.screens().displayPosTimeEdit->onButtonDown();
        return;
    }
    Display& screen = *vhf.screens().displayPosTimeEdit.display();
    int const n = screen.numberOfOptions();
    screen.currentOption(screen.currentOption() >= n ? 1 : screen.currentOption() + 1);
    vhf.display().checkPointer(screen.currentOption());
}

void VHFDSCMenuPosTimeEditState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    if (!vhf.screens().displayPosTimeEdit)
        return;
    if (!isEditing) {
        analizeDisplayDSCPosTimeEdit();
        return;
    }
    DisplayDSCPosTimeEdit& screen = *vhf.screens().displayPosTimeEdit;
    // A false result means the keying goes on, so the options stay out of reach until the entry is
    // complete.
    if (!PosTimeKeying::enter(screen))
        return;
    // Keying finished: the options take over.
    screen.stopPointerBlink();
    screen.setActiveLabels();
    // Built before the options take over, because confirming reads only the values stored in
    // keying.
    createNewPosTime();
    isEditing = false;
    vhf.display().checkPointer(screen.currentOption());
}

void VHFDSCMenuPosTimeEditState::analizeDisplayDSCPosTimeEdit()
{
    VHFDevice& vhf = *_device();
    switch (vhf.screens().displayPosTimeEdit.display()->currentOption()) {
    case CONFIRM:
        // The record is written first, so the switch to the manual source finds the new values in
        // it.
        setNewPosTime();
        DSCMenuSteps::usePositionSource(vhf, Constants::POS_SOURCE_MANUAL);
        onExitClick();
        break;
    case MODIFY:
        vhf.display().show(vhf.screens().displayPosTimeEdit);
        isEditing = true;
        break;
    case PREV:
        onPrevPageClick(vhf.screens().displaySetup.display());
        vhf.changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
        break;
    case EXIT:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCMenuPosTimeEditState::setNewPosTime()
{
    SimPosTimeData& record = _device()->ManualPosTimeData();
    // Nothing keyed yet: the record stays as it was.
    if (!keying.newPos)
        return;
    record.position(keying.newPos);
    // The position has been stored by now; only the time is left out, and the record's hour and
    // minute keep their old values.
    if (keying.isUnknownTime) {
        record.isTimeUnknown(true);
        return;
    }
    // Starting from the record's own time keeps its date: 14:35 keyed over 09:12:40 gives 14:35:00
    // on the same day.
    Engine::DateTime time = record.time();
    time.hour = keying.newTime.hour;
    time.minute = keying.newTime.minute;
    time.second = 0;
    record.time(time);
}

void VHFDSCMenuPosTimeEditState::onExitClick() { DSCMenuSteps::toMainScreen(*_device()); }

void VHFDSCMenuPosTimeEditState::onPrevPageClick(Display* previousPage) { DSCMenuSteps::toPreviousScreen(*_device(), previousPage); }

}
