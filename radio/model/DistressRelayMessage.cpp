/*
 * Keys a relay by its addressee type and builds the matching acknowledgement.
 */
#include "radio/model/DistressRelayMessage.h"

#include "radio/model/ACKDistressRelayMessage.h"

namespace Simulation::DSCMessages {

std::string DistressRelayMessage::getKeyForTable() const { return "DISTRESSRELAY" + enumName(addressee().addresseeType()); }

std::unique_ptr<DSCMessage> DistressRelayMessage::getMyACK() const
{
    auto ack = std::make_unique<ACKDistressRelayMessage>();
    fillACKAddressing(*ack);
    ack->subSequentChannel(subSequentChannel());
    // The acknowledgement keeps sharing the relay's position object, so moving it in place shows
    // in both.
    copyDistressInto(*ack);
    ack->shipInDistress(_shipInDistress);
    return ack;
}

}
