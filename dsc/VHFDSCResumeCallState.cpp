/*
 * Holds a composed call or distress alert on its summary screen until a key is held long enough to
 * send it, or a short ENT picks one of the summary's options. Pressing ENT or DISTRESS starts hold
 * reports, which arrive with the elapsed time at ButtonEntPressed or ButtonDistressPressed; these
 * run the countdown and send at their thresholds. Sending logs the message, returns to the main
 * screen, chooses the next state and shows a banner. The name of the current display decides which
 * summary is meant, so the screen has to be set before the state is changed.
 */
#include "dsc/VHFDSCResumeCallState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/VHFWaitingACKState.h"
#include "dsc/screens/DSCScreens.h"
#include "engine/audio/AudioSource.h"
#include "radio/model/VHFMessageContainer.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

using DSCMessages::Addressees::AddresseeType;

namespace {
    enum CallOption { CALL_MENU = 1,
        CALL_PREV = 2,
        CALL_EXIT = 3 };
    enum DistressOption { DISTRESS_NATURE = 1,
        DISTRESS_POSTIME = 2,
        DISTRESS_EXIT = 3 };
}

VHFDSCResumeCallState::VHFDSCResumeCallState(BaseDevice& aDevice)
    : VHFActiveState(aDevice)
{
    // These delegates receive the hold reports that startButtonPressed sets going for the two
    // keys.
    buttonsDelegates[VHFButtonIDEnum::ENT] = [this](float t) { ButtonEntPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::DISTRESS] = [this](float t) { ButtonDistressPressed(t); };
}

void VHFDSCResumeCallState::endState()
{
    // The hold reporter is left alone: the quick alert from the summary passes through the composer
    // and back here, and its DISTRESS hold must keep reporting.
    _device()->dsc().stopCallDownCount();
}

bool VHFDSCResumeCallState::isTestMessage() const { return _message && _message->className() == "TestMessage"; }

// Keys.

void VHFDSCResumeCallState::UpClickDown() { DSCMenuSteps::pointerBack(*_device()); }

void VHFDSCResumeCallState::DownClickDown() { DSCMenuSteps::pointerForward(*_device()); }

void VHFDSCResumeCallState::MenuDSCClickDown()
{
    VHFDevice& vhf = *_device();
    // An ENT still held must not go on reporting into the channel state.
    vhf.stopButtonPressed();
    DSCMenuSteps::leaveByDSCKey(vhf);
}

void VHFDSCResumeCallState::EntClickDown()
{
    _device()->startButtonPressed(VHFButtonIDEnum::ENT);
    // Both marks belong to a single hold and are cleared at each press; otherwise an earlier
    // countdown would make the next short ENT look like an abandoned sending.
    _startedCallDownCount = false;
    _isEntCall = false;
    buttonEnttResumeCallStatePressed = true;
}

void VHFDSCResumeCallState::ButtonEntPressed(float elapsedTime)
{
    VHFDevice& vhf = *_device();
    // Only the call summary can be sent with ENT; a distress alert needs DISTRESS held.
    bool const onCallSummary = vhf.display().currentDisplayName() == "DisplayDSCCall";
    if (elapsedTime >= kCountdownThreshold && onCallSummary) {
        vhf.dsc().startCallDownCount();
        _startedCallDownCount = true;
    }
    // A report at 2.0 s still falls short of the 2.1 threshold, while one at 2.5 s sends.
    if (elapsedTime < kSendThreshold)
        return;
    if (onCallSummary) {
        sendCall();
        return;
    }
    // A long ENT on another summary sends nothing; the release runs the option.
    vhf.stopButtonPressed();
}

void VHFDSCResumeCallState::sendCall()
{
    VHFDevice& vhf = *_device();
    // The local pointer keeps hold of this same call through the state changes below, whatever
    // _message comes to hold meanwhile.
    MessagePtr const sending = _message;
    _isEntCall = true;
    vhf.stopButtonPressed();
    // The countdown's 0 and the sending sound fall in the frame of this report; when the report has
    // come first, they are shown now, before the summary gives way to the main screen.
    DisplayDSCCall* call = vhf.screens().displayCall.get();
    if (vhf.dsc()._downCountCallCROn && call && call->getCallTime() == 0) {
        call->controlCallTime();
        if (auto const& sound = vhf.audioSourceDSCSendingDistress; sound && sound->isActiveAndEnabled())
            sound->play();
    }
    // Stopped before the null check, so the countdown ends even when there is no call to send.
    vhf.dsc().stopCallDownCount();
    if (!sending)
        return;
    vhf.logs().txMemoryOthersMessages.emplace_back(sending);
    auto const& channel = sending->subSequentChannel();
    // The radio follows the working channel it proposed, unless the plan in use lacks it (the lists
    // offered are the international plan's).
    if (channel && !isTestMessage())
        vhf.channels().tuneWorkingChannel(channel->channelNumber());
    vhf.display().show(vhf.screens().displayMain);
    vhf.display().resetAllDisplays();
    AddresseeType const type = sending->addressee().addresseeType();
    // Calls to a group or to all ships wait for no acknowledgement, so the radio goes straight
    // back to the channel state; other calls go to the waiting state.
    if (type == AddresseeType::GROUP || type == AddresseeType::ALLSHIPS)
        vhf.changeState(VHFStateEvents::VHFONEVENT);
    else {
        vhf.changeState(VHFStateEvents::VHFWAITINGACKEVENT);
        if (auto* waiting = dynamic_cast<VHFWaitingACKState*>(vhf.getState(VHFStateEvents::VHFWAITINGACKEVENT))) {
            // The waiting state serves both calls and alerts. All three fields are written, so
            // that nothing from an earlier wait for a distress acknowledgement remains;
            // sendDistressAlert sets them the other way round.
            waiting->isAckDistress = false;
            waiting->distressMessage = nullptr;
            waiting->DSCMessage = sending;
        }
    }
    loadWaitingLabel(sending);
    vhf.dsc().sendMessage(sending);
}

void VHFDSCResumeCallState::EntClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    // Only a press taken in this state sets the flag; until then a release belongs to the ENT
    // pressed in the composer and must not run an option.
    if (!buttonEnttResumeCallStatePressed)
        return;
    // A countdown that has begun marks the press as a hold, so letting go cancels the sending and
    // does not run the option under the pointer.
    if (_startedCallDownCount) {
        // Released before the call went: the call is not sent, the countdown starts afresh next time.
        vhf.dsc().stopCallDownCount();
        return;
    }
    if (_isEntCall)
        return;
    std::string const shown = vhf.display().currentDisplayName();
    if (shown == "DisplayDSCCall")
        onCallOption();
    else if (shown == "DisplayDSCDistressCall")
        onDistressCallOption();
}

void VHFDSCResumeCallState::onCallOption()
{
    VHFDevice& vhf = *_device();
    switch (vhf.screens().displayCall.display()->currentOption()) {
    case CALL_MENU:
        vhf.display().show(vhf.screens().displayDSCMenu);
        vhf.display().resetAllDisplays();
        vhf.changeState(VHFStateEvents::VHFMENUDSCEVENT);
        break;
    case CALL_PREV:
        // A test call goes back to the MMSI screen, other calls to the working channel screen. The
        // screen is changed before the state because the composer acts by the screen it finds when
        // it starts.
        onPrevPageClick(isTestMessage() ? vhf.screens().displayMMSI.display() : vhf.screens().displayTrafficFreq.display());
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        break;
    case CALL_EXIT:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCResumeCallState::onDistressCallOption()
{
    VHFDevice& vhf = *_device();
    switch (vhf.screens().displayDistressCall.display()->currentOption()) {
    case DISTRESS_NATURE:
        vhf.display().show(vhf.screens().displayNatureOfDistress);
        vhf.display().resetAllDisplays();
        // Entering the composer on the nature-of-distress screen starts a fresh alert, so the one
        // on this summary is not carried on.
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        break;
    case DISTRESS_POSTIME: {
        onPrevPageClick(vhf.screens().displayPosTime.display());
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
        if (auto* composer = dynamic_cast<VHFDSCMenuTxState*>(vhf.getState(VHFStateEvents::VHFMENUDSCTXEVENT))) {
            SimPosTimeData& record = vhf.currentPosTimeData();
            // A clone, so that work on the composer's position cannot alter the radio's own
            // record.
            if (record.position())
                composer->newPos = record.position()->Clone();
            // The composer holds its time as text: five past seven becomes "07:05".
            composer->newTime = record.isTimeUnknown() ? SimPosTimeData::getTimeUnknown() : record.time().format("HH:mm");
        }
        break;
    }
    case DISTRESS_EXIT:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCResumeCallState::DistressClickDown()
{
    VHFDevice& vhf = *_device();
    // Started before the change of state below, and left running by endState, so one continuous
    // press can build the quick alert and then send it from here.
    vhf.startButtonPressed(VHFButtonIDEnum::DISTRESS);
    if (vhf.display().currentDisplayName() != "DisplayDSCDistressCall") {
        // The call on the summary gives way to a quick alert, sent by this same press held.
        vhf.display().show(vhf.screens().displayDistressCall);
        // With the distress-call screen already showing, the composer builds the quick alert as it
        // starts and hands it straight back to this state.
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXEVENT);
    }
}

void VHFDSCResumeCallState::ButtonDistressPressed(float elapsedTime)
{
    VHFDevice& vhf = *_device();
    // Cleared at each report, so the mark stands only if sendDistressAlert sets it during this
    // one.
    vhf.dsc()._distressSendedFromRedButton = false;
    bool const onDistressSummary = vhf.display().currentDisplayName() == "DisplayDSCDistressCall";
    if (onDistressSummary) {
        // The countdown begins with the first report, without the small threshold that ENT has.
        vhf.dsc().startCallDownCount();
        _startedCallDownCount = true;
    }
    if (elapsedTime < BUTTONPRESSEDDISTRESS)
        return;
    // A hold that reaches the limit on another screen sends nothing; only its reports are stopped.
    if (onDistressSummary)
        sendDistressAlert();
    vhf.stopButtonPressed();
}

void VHFDSCResumeCallState::sendDistressAlert()
{
    VHFDevice& vhf = *_device();
    MessagePtr const alert = _message;
    vhf.stopButtonPressed();
    vhf.dsc().stopCallDownCount();
    if (!alert)
        return;
    vhf.logs().txMemoryDistressMessages.emplace_back(alert);
    // Records that the alert came from the DISTRESS key pressed in the active state, unless the
    // long way of composing it was in use.
    if (vhf.dsc()._distressButtonPressedFromActiveState && !vhf.dsc()._isLongDistressGeneration)
        vhf.dsc()._distressSendedFromRedButton = true;
    vhf.display().show(vhf.screens().displayMain);
    // After an alert the radio always goes to channel 16, the distress and calling channel, where
    // sendCall would follow the working channel of the call.
    vhf.channels().setChannel("16");
    vhf.display().resetAllDisplays();
    vhf.changeState(VHFStateEvents::VHFWAITINGACKEVENT);
    if (auto* waiting = dynamic_cast<VHFWaitingACKState*>(vhf.getState(VHFStateEvents::VHFWAITINGACKEVENT))) {
        waiting->isAckDistress = true;
        waiting->distressMessage = alert;
        waiting->DSCMessage = nullptr;
    }
    // An alert is started through the distress circuit, not handed to sendMessage as sendCall
    // does.
    vhf.dsc().startDistressCircuit();
    loadWaitingLabel(alert);
}

void VHFDSCResumeCallState::DistressClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    // Letting go before the limit cancels the alert; the next hold must begin again.
    if (_startedCallDownCount)
        vhf.dsc().stopCallDownCount();
    if (vhf.dsc()._isLongDistressGeneration)
        vhf.dsc()._distressButtonPressedFromActiveState = false;
}

void VHFDSCResumeCallState::loadWaitingLabel(MessagePtr const& aMessage)
{
    VHFDevice& vhf = *_device();
    DisplayMain* main = vhf.screens().displayMain.get();
    if (!aMessage || !main)
        return;
    switch (aMessage->addressee().addresseeType()) {
    case AddresseeType::ALLSHIPS:
        // Alerts and ordinary all-ships calls share this addressee type, so the class name has to
        // tell them apart.
        if (aMessage->className() == "DistressMessage")
            main->startWaitingDistressACK();
        else
            main->showTrafficAllShips(aMessage);
        break;
    case AddresseeType::GROUP:
        main->showTrafficGroups();
        break;
    case AddresseeType::INDIVIDUAL:
        main->showWaitingIndiv(aMessage);
        break;
    default:
        break;
    }
}

void VHFDSCResumeCallState::onExitClick() { DSCMenuSteps::toMainScreen(*_device()); }

void VHFDSCResumeCallState::onPrevPageClick(Display* previousPage) { DSCMenuSteps::toPreviousScreen(*_device(), previousPage); }

}
