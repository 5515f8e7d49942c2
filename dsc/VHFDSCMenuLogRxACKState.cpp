/*
 * Answers a received call by building a reply message, showing it with a working channel and
 * sending it. doACKOthers() in the log state enters this state, copies the call into message and
 * has its two MMSIs swapped. From then on ENT runs the screen's options or, while isModifyingCh is
 * set, takes a keyed digit. A channel that passes the check is written into the reply at once, and
 * send() reads the screen's channel again before transmitting. Sending ends on the main screen,
 * and option 3 returns to the received other calls.
 */
#include "dsc/VHFDSCMenuLogRxACKState.h"

#include "dsc/ChannelKeying.h"
#include "dsc/DSCMenuSteps.h"
#include "dsc/VHFDSCMenuLogState.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

using ChannelsTables::ChannelsTable;
using DSCMessages::ACKDSCMessage;
using DSCMessages::DeniedReasonType;

void VHFDSCMenuLogRxACKState::initState()
{
    // A new object for each visit: the previous reply may still be held by the sent log through
    // its shared pointer, and reusing it would rewrite that entry.
    message = std::make_shared<ACKDSCMessage>();
    message->ack(false);
    message->reasonType(DeniedReasonType::NOREASONGIVEN);
    // Each visit answers afresh: keying left unfinished last time does not carry over.
    isModifyingCh = false;
}

void VHFDSCMenuLogRxACKState::invertEmiterReceptor()
{
    if (!message)
        return;
    // Kept as a copy because the next line overwrites the emitter. A call from 111 to 222 becomes
    // a reply from 222 to 111; a second run would undo the swap.
    std::string const caller = message->mmsiEmitter();
    message->mmsiEmitter(message->addressee().addressee());
    message->addressee().addressee(caller);
}

// The addressee is the caller only after invertEmiterReceptor() has run; before that, this tests
// the station that was called.
bool VHFDSCMenuLogRxACKState::isCoastalReceiver() const { return message && message->addressee().addressee().starts_with("00"); }

ChannelsTable const& VHFDSCMenuLogRxACKState::replyTable() const
{
    // Worked out on each call, so the table follows the reply's current addressee. Either
    // condition alone is enough for the ship-to-coast table.
    VHFDevice const& vhf = *_device();
    return vhf.dsc().isCoastalDevice() || isCoastalReceiver() ? vhf.channels().channelsShipCoastal : vhf.channels().channelsShipShip;
}

bool VHFDSCMenuLogRxACKState::isValidChannel() { return checkKeyedChannel() == ChannelKeying::Check::Valid; }

ChannelKeying::Check VHFDSCMenuLogRxACKState::checkKeyedChannel()
{
    auto* screen = _device()->screens().displayRxMemoryACK.get();
    if (!screen || !message)
        return ChannelKeying::Check::Invalid;
    std::string const keyed = screen->getChannel();
    auto const result = ChannelKeying::check(keyed, replyTable(), _device()->channels().currentChannelsTable());
    // Checking also stores: a valid channel goes straight into the reply, while a failed check
    // leaves the reply's earlier channel in place.
    if (result == ChannelKeying::Check::Valid)
        message->subSequentChannel(replyTable().getChannel(keyed));
    return result;
}

void VHFDSCMenuLogRxACKState::MenuDSCClickDown() { DSCMenuSteps::leaveByDSCKey(*_device()); }

void VHFDSCMenuLogRxACKState::UpClickDown()
{
    VHFDevice& vhf = *_device();
    // While a channel is being keyed, UP and DOWN belong to the screen's digits, so the option
    // pointer must stay where it is.
    if (isModifyingCh && vhf.screens().displayRxMemoryACK) {
        vhf.screens().displayRxMemoryACK->onButtonUp();
        return;
    }
    DSCMenuSteps::pointerBack(vhf);
}

void VHFDSCMenuLogRxACKState::DownClickDown()
{
    VHFDevice& vhf = *_device();
    if (isModifyingCh && vhf.screens().displayRxMemoryACK) {
        vhf.screens().displayRxMemoryACK->onButtonDown();
        return;
    }
    DSCMenuSteps::pointerForward(vhf);
}

void VHFDSCMenuLogRxACKState::startChannelKeying() { ChannelKeying::start(_device()->screens().displayRxMemoryACK.get(), isModifyingCh); }

void VHFDSCMenuLogRxACKState::keyChannelDigit()
{
    ChannelKeying::enter(_device()->screens().displayRxMemoryACK.get(), isModifyingCh, [this] { return checkKeyedChannel(); });
}

void VHFDSCMenuLogRxACKState::EntClickDown()
{
    VHFDevice& vhf = *_device();
    auto* screen = vhf.screens().displayRxMemoryACK.get();
    if (!screen || !vhf.display().isCurrentDisplay(screen))
        return;
    if (isModifyingCh) {
        keyChannelDigit();
        return;
    }
    switch (screen->currentOption()) {
    case 1:
        ChannelKeying::answerAsShown(
            *screen, replyTable(), vhf.channels().currentChannelsTable(), [this] { send(); }, [this] { startChannelKeying(); });
        break;
    case 2:
        startChannelKeying();
        break;
    case 3:
        backToLog();
        break;
    default:
        break;
    }
}

void VHFDSCMenuLogRxACKState::send()
{
    VHFDevice& vhf = *_device();
    if (!message)
        return;
    std::string const channel = vhf.screens().displayRxMemoryACK->getChannel();
    // Looked up again because option 1 can send the channel shown without any keying. With no
    // match the reply keeps the channel it already had.
    if (auto proposed = replyTable().getChannel(channel))
        message->subSequentChannel(proposed);
    message->ack(true);
    // The transmission and the sent log get the same object, so the channel and the ack flag have
    // to be final before this point.
    std::shared_ptr<DSCMessages::DSCMessage> sent = message;
    vhf.dsc().sendMessage(sent);
    vhf.logs().txMemoryOthersMessages.emplace_back(sent);
    // A channel the plan in use lacks leaves the radio where it is.
    vhf.channels().tuneWorkingChannel(channel);
    vhf.display().show(vhf.screens().displayMain);
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFDSCMenuLogRxACKState::backToLog()
{
    VHFDevice& vhf = *_device();
    auto* log = dynamic_cast<VHFDSCMenuLogState*>(vhf.getState(VHFStateEvents::VHFMENUDSCLOGEVENT));
    vhf.changeState(VHFStateEvents::VHFMENUDSCLOGEVENT);
    if (!log)
        return;
    // Acknowledging is offered on other calls only, so the log must point at that list again
    // before its ENT handler picks one.
    log->showDistressMsg = false;
    if (vhf.logs().rxMemoryOthersMessages.empty() || !vhf.screens().displayRxMessage) {
        // The log was cleared meanwhile: its menu, with fresh counts.
        log->showRxMemory();
        return;
    }
    vhf.display().show(vhf.screens().displayRxMessage);
    vhf.screens().displayRxMessage->loadDisplayOthers(vhf.logs().rxMemoryOthersMessages, vhf.MMSIAgenda().getAgenda());
    vhf.display().checkPointer(vhf.screens().displayRxMessage->currentOption());
}

}
