/*
 * Lets the trainee correct an MMSI digit by digit on the shown entry screen, then hands the number
 * to the call composer. The state stores nothing itself: the screen holds the digits and the
 * cursor index, and the kind of call comes from the composer's message. ENT steps the cursor
 * towards the first digit, and there the number is checked before control returns to the composing
 * state.
 */
#include "dsc/VHFDSCMenuManualSetState.h"

#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/screens/DisplayDSCMMSI.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

using DSCMessages::Addressees::AddresseeType;

// Null when the shown screen is not a manual entry screen, so callers test it before use.
DisplayDSCManualSet* VHFDSCMenuManualSetState::shownEntry() const { return dynamic_cast<DisplayDSCManualSet*>(_device()->display().currentDisplay.get()); }

std::string VHFDSCMenuManualSetState::keyed() const
{
    DisplayDSCManualSet* entry = shownEntry();
    return entry ? labelText(entry->labelManualSet) : std::string();
}

std::shared_ptr<DSCMessages::DSCMessage> VHFDSCMenuManualSetState::getMessage() const
{
    auto* composer = dynamic_cast<VHFDSCMenuTxState*>(_device()->getState(VHFStateEvents::VHFMENUDSCTXEVENT));
    return composer ? composer->getMessage() : nullptr;
}

void VHFDSCMenuManualSetState::initState()
{
    // Index 8 is the ninth digit counted from zero; each ENT lowers it by one.
    if (DisplayDSCManualSet* entry = shownEntry())
        entry->stringPointer = 8;
}

void VHFDSCMenuManualSetState::UpClickDown()
{
    if (DisplayDSCManualSet* entry = shownEntry())
        entry->onButtonUp();
}

void VHFDSCMenuManualSetState::DownClickDown()
{
    if (DisplayDSCManualSet* entry = shownEntry())
        entry->onButtonDown();
}

void VHFDSCMenuManualSetState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    DisplayDSCManualSet* entry = shownEntry();
    if (!entry)
        return;
    if (!entry->isLastDigit()) {
        entry->stopPointerBlink();
        --entry->stringPointer;
        entry->setBlinkPointer();
        return;
    }
    if (!isValidMMSI()) {
        // The digits stay as keyed; the trainee goes over them again from the ninth.
        entry->invalidMMSI();
        return;
    }
    entry->stopPointerBlink();
    entry->setActiveLabels();
    vhf.display().checkPointer(entry->currentOption());
    std::string const mmsi = keyed();
    // Number and screen name are both read before the state change, so neither depends on what
    // that change does to the display.
    bool const onMMSIScreen = vhf.display().currentDisplayName() == "DisplayDSCMMSI";
    vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
    if (onMMSIScreen)
        if (auto* composer = dynamic_cast<VHFDSCMenuTxState*>(vhf.getState(VHFStateEvents::VHFMENUDSCTXEVENT)))
            composer->setMessageAdressee(mmsi);
}

bool VHFDSCMenuManualSetState::allZero() const { return keyed() == "000000000"; }

// With no message there is no kind of call to check against, so the number passes. For example,
// 012345678 suits a group call but not an individual one, while 001234567 and 234567890 suit an
// individual call but not a group.
bool VHFDSCMenuManualSetState::isValidMMSI() const
{
    auto const message = getMessage();
    if (!message)
        return true;
    std::string const mmsi = keyed();
    char const first = mmsi.size() > 0 ? mmsi[0] : '\0';
    char const second = mmsi.size() > 1 ? mmsi[1] : '\0';
    switch (message->addressee().addresseeType()) {
    case AddresseeType::GROUP:
        return first == '0' && second != '0';
    case AddresseeType::INDIVIDUAL:
        return !allZero() && ((first == '0' && second == '0') || first != '0');
    default:
        return true;
    }
}

}
