/*
 * Builds distress alerts, compares and copies them, and derives their acknowledgement. The
 * constructor allocates the position and the setter refuses null. Both clone and getMyACK go
 * through copyDistressInto, which hands over the position pointer itself; getMyACK then swaps in a
 * separate copy. The equality test compares family and nature here and leaves the rest to
 * DSCMessage::equals.
 */
#include "radio/model/DistressMessage.h"

#include "radio/model/ACKDistressMessage.h"
#include "radio/model/Constants.h"

#include <cassert>

namespace Simulation::DSCMessages {

DistressMessage::DistressMessage()
    : _distressPosition(std::make_shared<Position>())
{
    // An alert that names no position reads as position unknown on every screen, never as 0°N 0°E.
    _distressPosition->setPositionUnknown();
}

void DistressMessage::distressPosition(PositionPtr position)
{
    // With NDEBUG the assert vanishes and a null leaves the former position in place, so getMyACK
    // can dereference it unchecked.
    assert(position && "a distress message always holds a position");
    if (position)
        _distressPosition = std::move(position);
}

bool DistressMessage::isDistressFamily(DSCMessage const& message)
{
    // Names are matched exactly, so a new class of the family must be added here or equals rejects
    // it.
    auto name = message.className();
    return name == "DistressMessage" || name == "ACKDistressMessage" || name == "DistressRelayMessage"
        || name == "ACKDistressRelayMessage" || name == "DistressCancelMessage";
}

bool DistressMessage::equals(DSCMessage const& message) const
{
    if (!isDistressFamily(message))
        return false;
    // The cast relies on the check above: each listed name must belong to a class derived from
    // DistressMessage.
    auto const& other = static_cast<DistressMessage const&>(message);
    return _natureType == other._natureType && DSCMessage::equals(message);
}

std::unique_ptr<DSCMessage> DistressMessage::createNewInstance() const { return std::make_unique<DistressMessage>(); }

std::unique_ptr<DSCMessage> DistressMessage::clone() const
{
    auto copy = std::make_unique<DistressMessage>();
    copyCommonInto(*copy);
    copyDistressInto(*copy);
    return copy;
}

std::string DistressMessage::getKeyForTable() const { return "DISTRESSALLSHIPS"; }

std::unique_ptr<DSCMessage> DistressMessage::getMyACK() const
{
    auto ack = std::make_unique<ACKDistressMessage>();
    fillACKAddressing(*ack);
    ack->subSequentChannel(subSequentChannel());
    // Must come before the distressPosition call below, which replaces the shared pointer set
    // here.
    copyDistressInto(*ack);
    // The acknowledgement keeps the alert's position as it was: its own copy, so that moving the
    // alert's position later never moves what the acknowledgement reports.
    ack->distressPosition(std::make_shared<Position>(*_distressPosition));
    ack->ack(false);
    return ack;
}

std::string DistressMessage::setACKCategory() const
{
    return "ack distress " + std::string(VHF::Constants::natureTypeText(static_cast<int>(_natureType)));
}

void DistressMessage::copyDistressInto(DistressMessage& target) const
{
    target._natureType = _natureType;
    target._distressTime = _distressTime;
    target._distressPosition = _distressPosition;
}

}
