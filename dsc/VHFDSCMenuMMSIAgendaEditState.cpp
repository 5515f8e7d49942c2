/*
 * Handles the keys while a name and then an MMSI are typed into an address-book entry. The screen
 * holds the progress: isEditingName tells which field is active and stringPointer where the cursor
 * is, so SCAN and CLR change the pointer or the text and then call placeSelector(). ENT moves from
 * the name to the MMSI and, once both are accepted, hands over to the address-book state, which
 * saves or drops the entry.
 */
#include "dsc/VHFDSCMenuMMSIAgendaEditState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

namespace {
    constexpr int kLastNamePosition = DisplayDSCMMSIAgendaEdit::kNameLength - 1;
    constexpr int kLastDigit = DisplayDSCMMSIAgendaEdit::kMMSILength - 1;
}

DisplayDSCMMSIAgendaEdit* VHFDSCMenuMMSIAgendaEditState::editor() const { return _device()->screens().displayMMSIAgendaEdit.get(); }

void VHFDSCMenuMMSIAgendaEditState::MenuDSCClickDown() { DSCMenuSteps::leaveByDSCKey(*_device()); }

void VHFDSCMenuMMSIAgendaEditState::UpClickDown()
{
    if (auto* screen = editor())
        screen->onButtonUp();
}

void VHFDSCMenuMMSIAgendaEditState::DownClickDown()
{
    if (auto* screen = editor())
        screen->onButtonDown();
}

void VHFDSCMenuMMSIAgendaEditState::ScanClickDown()
{
    auto* screen = editor();
    if (!screen)
        return;
    if (screen->isEditingName) {
        // The name cursor stops at its last position, while the MMSI cursor below goes from the
        // last digit back to 0.
        if (screen->stringPointer < kLastNamePosition)
            ++screen->stringPointer;
    } else {
        screen->stringPointer = screen->stringPointer >= kLastDigit ? 0 : screen->stringPointer + 1;
    }
    screen->placeSelector();
}

void VHFDSCMenuMMSIAgendaEditState::ClrClick()
{
    auto* screen = editor();
    if (!screen || !screen->isEditingName)
        return;
    // On a blank at position 4, CLR moves to 3, and a second press blanks a character there.
    // Position 0 has nothing before it, so it is blanked in place.
    if (screen->getLastWord() == " " && screen->stringPointer != 0)
        --screen->stringPointer;
    else
        screen->setBlank(screen->stringPointer);
    screen->placeSelector();
}

bool VHFDSCMenuMMSIAgendaEditState::allZero() const
{
    auto* screen = editor();
    return screen && screen->getMMSI() == "000000000";
}

bool VHFDSCMenuMMSIAgendaEditState::defaultMMSI() const
{
    auto* screen = editor();
    return screen && screen->getMMSI() == "999999999";
}

// The editor test is needed: without a screen both comparisons are false, and the MMSI would count
// as valid.
bool VHFDSCMenuMMSIAgendaEditState::isValidMMSI() const { return editor() && !allZero() && !defaultMMSI(); }

void VHFDSCMenuMMSIAgendaEditState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    auto* screen = editor();
    if (!screen || !vhf.display().isCurrentDisplay(screen))
        return;
    if (screen->isEditingName) {
        if (!screen->isValidName()) {
            screen->startValidNameBlink();
            return;
        }
        screen->stopNameBlink();
        screen->stringPointer = 0;
        screen->isEditingName = false;
        screen->startMMSIBlink();
        return;
    }
    if (!isValidMMSI()) {
        screen->startInvalidMMSIBlink();
        screen->stringPointer = kLastDigit;
        screen->placeSelector();
        return;
    }
    screen->stopMMSIBlink();
    // The active labels are also a signal: the address-book state ignores ENT on this screen until
    // labelConfirm is active.
    screen->setActiveLabels();
    vhf.display().checkPointer(screen->currentOption());
    vhf.changeState(VHFStateEvents::VHFMENUDSCMMSIAGENDAEVENT);
}

}
