/*
 * Takes the trainee's keys on a received call and turns them into an answer, a channel change or a
 * plain return to the main screen. The call arrives through receivedMessage after the state is
 * entered, and the name of the screen in front decides which handler ENT reaches. Those handlers
 * read the selected option, build and log any answer, tune the radio and finish with backToMain. A
 * working channel is looked up in the table picked by coastRuleTable, and the isModifyingCh flag
 * diverts keys from the options to the channel field.
 */
#include "dsc/VHFReceptionState.h"

#include "dsc/ChannelKeying.h"
#include "dsc/DSCMenuSteps.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

using ChannelsTables::ChannelsTable;
using DSCMessages::ACKDSCMessage;
using DSCMessages::DeniedReasonType;

VHFReceptionState::VHFReceptionState(BaseDevice& aDevice)
    : VHFActiveState(aDevice)
{
}

void VHFReceptionState::initState()
{
    // Every visit answers a new call: keying left unfinished by the last one does not carry over.
    isModifyingCh = false;
}

void VHFReceptionState::endState()
{
    VHFActiveState::endState();
    _device()->dsc().stopDSCCallAlarm();
}

void VHFReceptionState::receivedMessage(MessagePtr message)
{
    _receviedMessage = std::move(message);
    isModifyingCh = false;
    // A null call is kept as "no call": the handlers that build answers test for it and send
    // nothing.
    if (!_receviedMessage)
        return;
    // The table changes only when it holds the proposed number. With no proposal, or a number it
    // lacks, currentChannelTable stays as it was.
    auto const& proposed = _receviedMessage->subSequentChannel();
    ChannelsTable const& table = coastRuleTable();
    if (proposed && table.getChannel(proposed->channelNumber()))
        currentChannelTable = &table;
}

bool VHFReceptionState::isCoastalReceiver() const
{
    // The radio's own role is tested first, so this also works before a call has been handed over.
    // For a ship radio the sender decides: 001234567 counts as a coast station, 201234567 does
    // not.
    VHFDevice const& vhf = *_device();
    if (vhf.dsc().isCoastalDevice())
        return true;
    return _receviedMessage && _receviedMessage->mmsiEmitter().starts_with("00");
}

ChannelsTable const& VHFReceptionState::coastRuleTable() const
{
    // The result refers to a table held by the device's channels, which is why currentChannelTable
    // may keep its address.
    VHFDevice const& vhf = *_device();
    return isCoastalReceiver() ? vhf.channels().channelsShipCoastal : vhf.channels().channelsShipShip;
}

// Not a pure query: through checkKeyedChannel, a valid number also changes the answer's table.
bool VHFReceptionState::isValidChannel() { return checkKeyedChannel() == ChannelKeying::Check::Valid; }

ChannelKeying::Check VHFReceptionState::checkKeyedChannel()
{
    auto* screen = _device()->screens().displayRxAble.get();
    if (!screen)
        return ChannelKeying::Check::Invalid;
    ChannelsTable const& table = coastRuleTable();
    auto const result = ChannelKeying::check(screen->getChannel(), table, _device()->channels().currentChannelsTable());
    // Only a valid number moves the answer's table; after a failed check, answerChannel still
    // searches the earlier one.
    if (result == ChannelKeying::Check::Valid)
        currentChannelTable = &table;
    return result;
}

VHFMessageContainer VHFReceptionState::addToMessageContainer(MessagePtr message) { return VHFMessageContainer(std::move(message)); }

ChannelsTable::ChannelPtr VHFReceptionState::answerChannel() const
{
    auto* screen = _device()->screens().displayRxAble.get();
    if (!screen || !currentChannelTable)
        return nullptr;
    return currentChannelTable->getChannel(screen->getChannel());
}

void VHFReceptionState::tuneWorkingChannel(std::string const& number)
{
    // A call without a working channel (or with one the plan lacks) leaves the radio where it is
    // rather than on a dead channel.
    _device()->channels().tuneWorkingChannel(number);
}

std::string VHFReceptionState::trafficChannel(std::string const& shown) const
{
    // Distress traffic follows on 16: an alert, relay or cancellation that names no working channel,
    // or one the plan in use lacks, takes the radio there.
    bool const distress = _receviedMessage && DSCMessages::DistressMessage::isDistressFamily(*_receviedMessage);
    // A relay naming a channel the plan lacks yields 16, while a routine call naming the same one
    // gets it back unchanged, leaving the caller to refuse or ignore it.
    if (distress && !_device()->channels().planHolds(shown))
        return "16";
    return shown;
}

void VHFReceptionState::backToMain()
{
    VHFDevice& vhf = *_device();
    vhf.display().show(vhf.screens().displayMain);
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFReceptionState::MenuDSCClickDown() { DSCMenuSteps::leaveByDSCKey(*_device()); }

void VHFReceptionState::UpClickDown()
{
    VHFDevice& vhf = *_device();
    // Both conditions matter: during keying the arrows belong to the channel field, but only while
    // the able screen is in front. Otherwise they move the option pointer.
    if (isModifyingCh && vhf.display().isCurrentDisplay(vhf.screens().displayRxAble.display())) {
        vhf.screens().displayRxAble->onButtonUp();
        return;
    }
    DSCMenuSteps::pointerBack(vhf);
}

void VHFReceptionState::DownClickDown()
{
    VHFDevice& vhf = *_device();
    if (isModifyingCh && vhf.display().isCurrentDisplay(vhf.screens().displayRxAble.display())) {
        vhf.screens().displayRxAble->onButtonDown();
        return;
    }
    DSCMenuSteps::pointerForward(vhf);
}

void VHFReceptionState::EntClickDown()
{
    // Dispatch rests on exact screen names, so a renamed screen must be renamed here too or ENT
    // does nothing on it.
    std::string const shown = _device()->display().currentDisplayName();
    if (shown == "DisplayDSCRxAble")
        entRxAble();
    else if (shown == "DisplayDSCDeniedReason")
        entDeniedReason();
    else if (shown == "DisplayDSCRxTraffic")
        entRxTraffic();
    else if (shown == "DisplayDSCRxACK")
        entRxACK();
}

void VHFReceptionState::startChannelKeying() { ChannelKeying::start(_device()->screens().displayRxAble.get(), isModifyingCh); }

void VHFReceptionState::keyChannelDigit()
{
    ChannelKeying::enter(_device()->screens().displayRxAble.get(), isModifyingCh, [this] { return checkKeyedChannel(); });
}

void VHFReceptionState::entRxAble()
{
    VHFDevice& vhf = *_device();
    // Until keying ends, ENT confirms digits and the selected option is not consulted.
    if (isModifyingCh) {
        keyChannelDigit();
        return;
    }
    auto* screen = vhf.screens().displayRxAble.get();
    if (!screen)
        return;
    switch (screen->currentOption()) {
    case 1:
        // Both outcomes are passed as callbacks, answering at once or opening the channel field,
        // and the helper picks between them from the screen and the two tables.
        ChannelKeying::answerAsShown(
            *screen, coastRuleTable(), vhf.channels().currentChannelsTable(), [this] { answerAble(); }, [this] { startChannelKeying(); });
        break;
    case 2:
        vhf.display().show(vhf.screens().displayDeniedReason);
        break;
    case 3:
        startChannelKeying();
        break;
    case 4:
        backToMain();
        break;
    default:
        break;
    }
}

void VHFReceptionState::answerAble()
{
    VHFDevice& vhf = *_device();
    if (!_receviedMessage)
        return;
    // The channel is read once, so the one written into the acknowledgement is also the one tuned
    // afterwards.
    std::string const channel = vhf.screens().displayRxAble->getChannel();
    std::shared_ptr<DSCMessages::DSCMessage> answer = _receviedMessage->getMyACK();
    if (answer && answer->isAck()) {
        // The isAck() test above is what permits this cast; an answer of another kind goes out
        // just as getMyACK returned it.
        auto& ack = static_cast<ACKDSCMessage&>(*answer);
        ack.ack(true);
        ack.subSequentChannel(coastRuleTable().getChannel(channel));
    }
    // The log entry is given the same message object that was sent, so the answer must be
    // completed before this point.
    vhf.dsc().sendMessage(answer);
    vhf.logs().txMemoryOthersMessages.push_back(addToMessageContainer(answer));
    tuneWorkingChannel(channel);
    backToMain();
}

void VHFReceptionState::entDeniedReason()
{
    VHFDevice& vhf = *_device();
    auto* screen = vhf.screens().displayDeniedReason.get();
    if (!screen)
        return;
    int option = screen->currentOption();
    // Reasons are numbered from 1 on the screen and from 0 in DeniedReasonType: option 1 becomes
    // value 0, option 3 becomes value 2. The order of the screen's lines must therefore match the
    // enum.
    if (option >= 1 && option <= DisplayDSCDeniedReason::kReasons) {
        if (!_receviedMessage)
            return;
        std::shared_ptr<DSCMessages::DSCMessage> answer = _receviedMessage->getMyACK();
        if (answer && answer->isAck()) {
            auto& ack = static_cast<ACKDSCMessage&>(*answer);
            ack.reasonType(static_cast<DeniedReasonType>(option - 1));
            ack.ack(false);
            // When the field names no channel of the answer's table, the refusal carries the
            // "none" entry instead of a null pointer.
            auto channel = answerChannel();
            ack.subSequentChannel(channel ? channel : vhf.channels().channelsShipShip.getNoneChannel());
        }
        vhf.dsc().sendMessage(answer);
        vhf.logs().txMemoryOthersMessages.push_back(addToMessageContainer(answer));
        backToMain();
    } else if (option == DisplayDSCDeniedReason::kBack) {
        vhf.display().show(vhf.screens().displayRxAble);
    } else if (option == DisplayDSCDeniedReason::kExit) {
        backToMain();
    }
}

void VHFReceptionState::entRxTraffic()
{
    VHFDevice& vhf = *_device();
    auto* screen = vhf.screens().displayRxTraffic.get();
    if (!screen)
        return;
    // This copy keeps the call alive past backToMain, after which its kind still selects the
    // banner.
    MessagePtr const message = _receviedMessage;
    switch (screen->currentOption()) {
    case 1: {
        // Distress calls have already been redirected to 16 here if needed, so the refusal below
        // mainly concerns other calls, whose unknown channel must not be followed.
        std::string const channel = trafficChannel(screen->getSubSequentChannel());
        // A working channel the plan in use lacks is not followed: the screen says so and stays,
        // for the trainee to decline or to leave.
        if (!ReceivedCallTexts::isNoChannel(channel) && !vhf.channels().planHolds(channel)) {
            screen->channelNotInPlan();
            return;
        }
        tuneWorkingChannel(channel);
        backToMain();
        if (vhf.screens().displayMain && message) {
            // The last branch takes whatever is neither distress, relay nor group, so an
            // individual call would also get the all-ships banner.
            if (message->isDistress() || message->isDistressCancel())
                vhf.screens().displayMain->showTrafficDistress();
            else if (message->isDistressRelay())
                vhf.screens().displayMain->showTrafficDistressRelay();
            else if (message->addressee().addresseeType() == DSCMessages::Addressees::AddresseeType::GROUP)
                vhf.screens().displayMain->showTrafficGroupReceptor();
            else
                vhf.screens().displayMain->showTrafficAllShipsReceptor();
        }
        vhf.dsc().isTrafficSelected = true;
        // The callback is optional. It reports true when the traffic is followed and false when it
        // is declined, and a refused channel above reports nothing.
        if (vhf.trafficConditionDLG)
            vhf.trafficConditionDLG(true);
        break;
    }
    case 2:
        backToMain();
        if (vhf.trafficConditionDLG)
            vhf.trafficConditionDLG(false);
        break;
    default:
        break;
    }
}

void VHFReceptionState::entRxACK()
{
    VHFDevice& vhf = *_device();
    auto* screen = vhf.screens().displayRxACK.get();
    if (!screen)
        return;
    MessagePtr const message = _receviedMessage;
    // Worked out before the switch because options 1 and 2 both tune to it.
    std::string const channel = trafficChannel(screen->getSubSequentChannel());
    switch (screen->currentOption()) {
    case 1:
        tuneWorkingChannel(channel);
        backToMain();
        if (vhf.screens().displayMain && message && (message->isDistressRelay() || message->isDistressRelayACK()))
            vhf.screens().displayMain->showTrafficDistressRelay();
        break;
    case 2: {
        if (!message)
            return;
        // Option 2 acknowledges before following the traffic, and its answer is filed in the
        // distress log, not with the other messages as in answerAble.
        std::shared_ptr<DSCMessages::DSCMessage> answer = message->getMyACK();
        vhf.dsc().sendMessage(answer);
        vhf.logs().txMemoryDistressMessages.push_back(addToMessageContainer(answer));
        tuneWorkingChannel(channel);
        backToMain();
        break;
    }
    case 3:
        backToMain();
        break;
    default:
        break;
    }
}

}
