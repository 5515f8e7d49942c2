/*
 * Turns the option under the DSC menu's pointer into the next state and screen. For individual,
 * group and test calls it moves to the composing state, has it create the message, and then shows
 * the pick list of address book entries. All-ships and distress calls open their own first screen,
 * the logs and setup go to their states, and exit returns to the main screen.
 */
#include "dsc/VHFDSCMenuState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/VHFDSCMenuLogState.h"
#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/screens/DSCScreens.h"
#include "dsc/screens/DisplayDSCAgenda.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

VHFDSCMenuState::VHFDSCMenuState(BaseDevice& aDevice)
    : VHFDSCMenuBaseState(aDevice)
{
    // Registers the handler for the held DSC key; in this state the handler does nothing.
    buttonsDelegates[VHFButtonIDEnum::DSCMENU] = [this](float t) { ButtonMenuDSCPressed(t); };
}

void VHFDSCMenuState::MenuDSCClickDown()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    DSCMenuSteps::leaveByDSCKey(vhf);
}

void VHFDSCMenuState::MenuDSCClickUp() { _device()->stopButtonPressed(); }

void VHFDSCMenuState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    // Fetched before the switch because several options need it; without a composer, or on another
    // screen, ENT has no effect at all.
    auto* composer = dynamic_cast<VHFDSCMenuTxState*>(vhf.getState(VHFStateEvents::VHFMENUDSCTXEVENT));
    if (!composer || vhf.display().currentDisplayName() != "DisplayDSCMenu")
        return;
    switch (vhf.screens().displayDSCMenu.display()->currentOption()) {
    case INDIVIDUAL:
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        composer->generateIndividualRoutineMessage();
        vhf.display().show(vhf.screens().displayAgenda);
        composer->loadAgenda();
        break;
    case GROUP:
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        // The message must exist before loadAgenda, which asks the composer whether this is a
        // group call to choose the entries.
        composer->generateGroupMessage();
        loadAgenda();
        break;
    case ALLSHIPS:
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        // No message is created yet, since safety or urgency is only chosen on the next screen.
        vhf.display().show(vhf.screens().displayAllShips);
        break;
    case DISTRESS:
        // The screen is shown before the state change, the reverse of the other calls: the
        // composer's initState creates the distress message only if it finds this screen shown.
        vhf.display().show(vhf.screens().displayNatureOfDistress);
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        break;
    case TEST:
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        // A test call is addressed to an individual, so the pick list shows the entries that are
        // not groups.
        composer->generateTestMessage();
        loadAgenda();
        break;
    case RXCALLS:
        vhf.changeState(VHFStateEvents::VHFMENUDSCLOGEVENT);
        if (auto* log = dynamic_cast<VHFDSCMenuLogState*>(vhf.getState(VHFStateEvents::VHFMENUDSCLOGEVENT)))
            log->showRxMemory();
        break;
    case TXCALLS:
        vhf.changeState(VHFStateEvents::VHFMENUDSCLOGEVENT);
        if (auto* log = dynamic_cast<VHFDSCMenuLogState*>(vhf.getState(VHFStateEvents::VHFMENUDSCLOGEVENT)))
            log->showTxMemory();
        break;
    case SETUP:
        vhf.changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
        vhf.display().show(vhf.screens().displaySetup);
        break;
    case EXIT:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCMenuState::loadAgenda()
{
    VHFDevice& vhf = *_device();
    auto* composer = dynamic_cast<VHFDSCMenuTxState*>(vhf.getState(VHFStateEvents::VHFMENUDSCTXEVENT));
    DisplayDSCAgenda* agenda = vhf.screens().displayAgenda.get();
    if (!composer || !agenda)
        return;
    vhf.display().setDisplay(agenda);
    agenda->loadLabels();
    // Both getters also rebuild the composer's current list, the one its later selection is looked
    // up in, so the rows shown and the entry picked come from the same list.
    agenda->fillAgenda(composer->isGroupMessage() ? composer->getGroupItems() : composer->getIndividualItems());
}

}
