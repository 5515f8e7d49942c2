#pragma once

#include "radio/model/DistressRelayMessage.h"

namespace Simulation::DSCMessages {

// The acknowledgement of a distress relay; its processor key is the relay's.
class ACKDistressRelayMessage final : public DistressRelayMessage {
public:
    ACKDistressRelayMessage() = default;

    std::string_view className() const override { return "ACKDistressRelayMessage"; }

    // "ack distress relay " + the nature's value name.
    std::string setACKCategory() const override { return "ack distress relay " + enumName(natureType()); }
};

}
