#pragma once

#include "radio/model/TestMessage.h"

namespace Simulation::DSCMessages {

// The acknowledgement of a test call.
class ACKTestMessage final : public TestMessage {
public:
    ACKTestMessage() = default;

    std::string_view className() const override { return "ACKTestMessage"; }
    // "ACKTESTINDIVIDUAL".
    std::string getKeyForTable() const override { return "ACKTESTINDIVIDUAL"; }
    // An ACKDSCMessage, as for any call.
    std::unique_ptr<DSCMessage> getMyACK() const override { return DSCMessage::getMyACK(); }
};

}
