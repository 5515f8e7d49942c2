/*
 * Sends the cancellation of a distress alert after a timed transmitting screen, then waits for ENT
 * on the report screen. Entering the state starts the screen's pause, whose end calls
 * entClickDisplayCancelTransmitting; that sends the message and shows the report. The alert to
 * cancel must be in distressMessage before the pause ends, since without it nothing is sent.
 */
#include "dsc/VHFDSCSendingCancelDistressState.h"

#include "dsc/screens/DSCScreens.h"
#include "engine/core/Log.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFDSCSendingCancelDistressState::initState()
{
    auto& vhf = *_device();
    if (!vhf.screens().displayTransmittingCancel)
        return;
    // The callback is set before the pause starts, so that its end always finds this state's
    // handler.
    vhf.screens().displayTransmittingCancel->notifyDLG = [this] { entClickDisplayCancelTransmitting(); };
    vhf.screens().displayTransmittingCancel->startSending();
}

void VHFDSCSendingCancelDistressState::endState()
{
    VHFActiveState::endState();
    // Leaving early ends the pause as well, so it does not run on behind another state.
    if (auto& vhf = *_device(); vhf.screens().displayTransmittingCancel)
        vhf.screens().displayTransmittingCancel->finishSending();
}

void VHFDSCSendingCancelDistressState::powerOnOffClickDown()
{
    auto& vhf = *_device();
    // While the transmitting screen shows, the power key only starts and stops its hold reports;
    // on other screens the base state handles it.
    if (!vhf.display().isCurrentDisplay(vhf.screens().displayTransmittingCancel.display())) {
        VHFActiveState::powerOnOffClickDown();
        return;
    }
    vhf.startButtonPressed(VHFButtonIDEnum::POWERONOFF);
}

void VHFDSCSendingCancelDistressState::powerOnOffClickUp()
{
    auto& vhf = *_device();
    if (!vhf.display().isCurrentDisplay(vhf.screens().displayTransmittingCancel.display())) {
        VHFActiveState::powerOnOffClickUp();
        return;
    }
    vhf.stopButtonPressed();
}

void VHFDSCSendingCancelDistressState::entClickDisplayCancelTransmitting()
{
    auto& vhf = *_device();
    // Only the pause of this visit sends: a radio switched off or taken elsewhere sends nothing.
    if (vhf.currentState() != this)
        return;
    vhf.screens().displayTransmittingCancel->finishSending();
    sendCancelDistress();
    vhf.display().show(vhf.screens().displayReportCancel);
}

void VHFDSCSendingCancelDistressState::sendCancelDistress()
{
    if (!distressMessage) {
        Engine::Log::warning("distress cancel: no distress alert to cancel");
        return;
    }
    auto cancel = std::make_shared<DSCMessages::DistressCancelMessage>();
    // The cancellation repeats the alert's addressee, emitter, position and time, so it can be
    // matched to that alert.
    cancel->addressee(distressMessage->addressee());
    cancel->category(distressMessage->category());
    cancel->mmsiEmitter(distressMessage->mmsiEmitter());
    cancel->subSequentChannel(distressMessage->subSequentChannel());
    cancel->distressPosition(distressMessage->distressPosition());
    cancel->distressTime(distressMessage->distressTime());
    distressCancelMessage = cancel;
    auto& vhf = *_device();
    vhf.logs().txMemoryDistressMessages.emplace_back(cancel);
    vhf.dsc().sendMessage(cancel);
}

void VHFDSCSendingCancelDistressState::EntClickDown()
{
    auto& vhf = *_device();
    // ENT does nothing during transmission; it counts only once the report is shown.
    if (vhf.display().currentDisplayName() != "DisplayDSCReportingCancel")
        return;
    vhf.changeState(VHFStateEvents::VHFONEVENT);
    // The callback is optional, and is called after the change to the channel state has been
    // requested.
    if (vhf.distressCancelDLG)
        vhf.distressCancelDLG(true);
}

}
