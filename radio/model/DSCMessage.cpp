/*
 * Compares, copies and answers calls using the class name and the fields the base class holds.
 * clone() lets the virtual createNewInstance() pick the class of the copy and then fills it
 * through copyCommonInto(), while getMyACK() turns a call round by swapping sender and addressee
 * in fillACKAddressing().
 */
#include "radio/model/DSCMessage.h"

#include "radio/model/ACKDSCMessage.h"

namespace Simulation::DSCMessages {

bool DSCMessage::equals(DSCMessage const& message) const
{
    return className() == message.className()
        && _category == message._category
        && _addressee.addressee() == message._addressee.addressee()
        && _addressee.addresseeType() == message._addressee.addresseeType();
}

std::unique_ptr<DSCMessage> DSCMessage::createNewInstance() const { return std::make_unique<DSCMessage>(); }

std::unique_ptr<DSCMessage> DSCMessage::clone() const
{
    auto copy = createNewInstance();
    // Only base fields travel here, so a subclass with members of its own has to copy them itself.
    copyCommonInto(*copy);
    return copy;
}

std::string DSCMessage::getKeyForTable() const
{
    return enumName(_category) + enumName(_addressee.addresseeType());
}

std::unique_ptr<DSCMessage> DSCMessage::getMyACK() const
{
    auto ack = std::make_unique<ACKDSCMessage>();
    fillACKAddressing(*ack);
    ack->ack(true);
    return ack;
}

void DSCMessage::copyCommonInto(DSCMessage& target) const
{
    target._category = _category;
    target._mmsiEmitter = _mmsiEmitter;
    target._subsequentCommunication = _subsequentCommunication;
    // The pointer is copied, not the channel, so both messages refer to the same channel object.
    target._subSequentChannel = _subSequentChannel;
    target._txChannel = _txChannel;
    target._addressee = _addressee.Clone();
}

void DSCMessage::fillACKAddressing(DSCMessage& ack) const
{
    ack._category = _category;
    ack._mmsiEmitter = _addressee.addressee();
    ack._addressee.addressee(_mmsiEmitter);
    ack._addressee.addresseeType(_addressee.addresseeType());
}

}
