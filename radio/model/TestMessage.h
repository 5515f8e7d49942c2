#pragma once

#include "radio/model/DSCMessage.h"

namespace Simulation::DSCMessages {

// A DSC test call to a coast station.
class TestMessage : public DSCMessage {
public:
    TestMessage() = default;

    std::string_view className() const override { return "TestMessage"; }
    // "TESTINDIVIDUAL".
    std::string getKeyForTable() const override { return "TESTINDIVIDUAL"; }
};

}
