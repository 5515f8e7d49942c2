/*
 * Declares a DSC message that adds no data of its own and differs from its base only in class name
 * and key.
 */
#pragma once

#include "radio/model/DSCMessage.h"

namespace Simulation::DSCMessages {

// A request for another station's position.
class PositionRequestMessage : public DSCMessage {
public:
    PositionRequestMessage() = default;

    std::string_view className() const override { return "PositionRequestMessage"; }
    // "POSREQUESTINDIVIDUAL".
    std::string getKeyForTable() const override { return "POSREQUESTINDIVIDUAL"; }
};

}
