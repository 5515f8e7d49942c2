#pragma once

#include "radio/model/DistressMessage.h"

namespace Simulation::DSCMessages {

// The acknowledgement of a distress alert.
class ACKDistressMessage : public DistressMessage {
public:
    // ack false.
    ACKDistressMessage() = default;

    std::string_view className() const override { return "ACKDistressMessage"; }

    bool ack() const { return _ack; }
    void ack(bool value) { _ack = value; }

    // "ACKDISTRESSALLSHIPS".
    std::string getKeyForTable() const override { return "ACKDISTRESSALLSHIPS"; }
    // "ack distress " + the nature's value name ("ack distress FLOODING").
    std::string setACKCategory() const override { return "ack distress " + enumName(natureType()); }

private:
    bool _ack { false };
};

}
