/*
 * Handles the setup menu and the two mode selectors reached from it, all within one state. ENT is
 * routed by the name of the shown screen, and the option under that screen's pointer decides the
 * action. Choosing a mode applies it at once and moves the selector mark, while the address book,
 * internal tests and position editor each get their screen shown and a state of their own. Moving
 * the pointer, going back and leaving are left to the shared DSCMenuSteps helpers.
 */
#include "dsc/VHFDSCMenuSetupState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/VHFDSCMenuMMSIAgendaState.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/model/Constants.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

namespace {
    // The enumerators equal the option numbers on the screens, which count from 1, so their order
    // must follow the order of the rows: here Agenda is 3 and SetupExit 7.
    enum SetupOption { PosRequest = 1,
        PosSource,
        Agenda,
        InternalTests,
        PosTime,
        SetupPrevious,
        SetupExit };
    enum PosRequestOption { RequestOff = 1,
        RequestManual,
        RequestAuto,
        RequestPrevious,
        RequestExit };
    enum PosSourceOption { SourceManual = 1,
        SourceGPS,
        SourcePrevious,
        SourceExit };
}

// This menu is left on the release of the key, unlike the DSC menu, which is left on the press.
void VHFDSCMenuSetupState::MenuDSCClickUp() { onExitClick(); }

void VHFDSCMenuSetupState::UpClickDown() { DSCMenuSteps::pointerBack(*_device()); }

void VHFDSCMenuSetupState::DownClickDown() { DSCMenuSteps::pointerForward(*_device()); }

// A screen with any other name makes ENT do nothing. A further selector served by this state needs
// its own branch here.
void VHFDSCMenuSetupState::EntClickDown()
{
    std::string const shown = _device()->display().currentDisplayName();
    if (shown == "DisplayDSCSetup")
        analizeDisplayDSCSetup();
    else if (shown == "DisplayDSCPosRequest")
        analizeDisplayDSCPosRequest();
    else if (shown == "DisplayDSCPosSource")
        analizeDisplayDSCPosSource();
}

void VHFDSCMenuSetupState::analizeDisplayDSCSetup()
{
    auto& vhf = *_device();
    switch (vhf.screens().displaySetup.display()->currentOption()) {
    case PosRequest:
        vhf.display().show(vhf.screens().displayPosRequest);
        // The mark is set from the mode in force, so the selector opens showing the present
        // setting.
        vhf.screens().displayPosRequest->setSelector(vhf.dsc().posRequestMode());
        break;
    case PosSource:
        vhf.display().show(vhf.screens().displayPosSource);
        vhf.screens().displayPosSource->setSelector(vhf.posSourceMode());
        break;
    case Agenda:
        vhf.display().show(vhf.screens().displayMMSIAgenda);
        vhf.changeState(VHFStateEvents::VHFMENUDSCMMSIAGENDAEVENT);
        // The list is filled by the address book state, not here. The pointer is drawn after that,
        // from the option that is current once the rows are loaded.
        if (auto* book = dynamic_cast<VHFDSCMenuMMSIAgendaState*>(vhf.getState(VHFStateEvents::VHFMENUDSCMMSIAGENDAEVENT)))
            book->loadAgenda();
        vhf.display().checkPointer(vhf.screens().displayMMSIAgenda.display()->currentOption());
        break;
    case InternalTests:
        vhf.display().show(vhf.screens().displaySetupInternalTest);
        vhf.changeState(VHFStateEvents::VHFMENUDSCINTERNALTESTEVENT);
        break;
    case PosTime:
        vhf.display().show(vhf.screens().displayPosTimeEdit);
        // The editor opens on the record currently in use, whereas confirming there writes to the
        // manual record.
        vhf.screens().displayPosTimeEdit->loadDisplay(vhf.currentPosTimeData());
        vhf.changeState(VHFStateEvents::VHFMENUDSCPOSTIMEEDITEVENT);
        break;
    case SetupPrevious:
        // The DSC menu belongs to another state, so going back changes state as well as screen.
        // Going back from the two selectors only changes the screen, since the setup menu is
        // served by this same state.
        vhf.changeState(VHFStateEvents::VHFMENUDSCEVENT);
        onPrevPageClick(vhf.screens().displayDSCMenu.display());
        break;
    case SetupExit:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCMenuSetupState::analizeDisplayDSCPosRequest()
{
    auto& vhf = *_device();
    switch (int const option = vhf.screens().displayPosRequest.display()->currentOption()) {
    case RequestOff:
    case RequestManual:
    case RequestAuto: {
        // The options are numbered as the modes: off 1, manual 2, automatic 3.
        static_assert(RequestOff == Constants::POS_REQUEST_OFF && RequestAuto == Constants::POS_REQUEST_AUTO);
        // The choice takes effect on ENT and the screen stays open; the trainee leaves it with
        // previous or exit.
        vhf.dsc().posRequestMode(option);
        vhf.screens().displayPosRequest->setSelector(option);
        break;
    }
    case RequestPrevious:
        onPrevPageClick(vhf.screens().displaySetup.display());
        break;
    case RequestExit:
        onExitClick();
        break;
    default:
        break;
    }
}

// Unlike the request modes, the option numbers are not passed on as modes: each case names its
// constant, so the rows and the constants may be numbered independently.
void VHFDSCMenuSetupState::analizeDisplayDSCPosSource()
{
    auto& vhf = *_device();
    switch (vhf.screens().displayPosSource.display()->currentOption()) {
    case SourceManual:
        DSCMenuSteps::usePositionSource(vhf, Constants::POS_SOURCE_MANUAL);
        vhf.screens().displayPosSource->setSelector(Constants::POS_SOURCE_MANUAL);
        break;
    case SourceGPS:
        DSCMenuSteps::usePositionSource(vhf, Constants::POS_SOURCE_GPS);
        vhf.screens().displayPosSource->setSelector(Constants::POS_SOURCE_GPS);
        break;
    case SourcePrevious:
        onPrevPageClick(vhf.screens().displaySetup.display());
        break;
    case SourceExit:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCMenuSetupState::onPrevPageClick(Display* previousPage) { DSCMenuSteps::toPreviousScreen(*_device(), previousPage); }

void VHFDSCMenuSetupState::onExitClick() { DSCMenuSteps::toMainScreen(*_device()); }

}
