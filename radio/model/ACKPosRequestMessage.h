#pragma once

#include "engine/core/DateTime.h"
#include "radio/model/Position.h"
#include "radio/model/PositionRequestMessage.h"

namespace Simulation::DSCMessages {

// The answer to a position request: the position and time of the station asked. Its processor key is
// the request's.
class ACKPosRequestMessage final : public PositionRequestMessage {
public:
    ACKPosRequestMessage() = default;

    std::string_view className() const override { return "ACKPosRequestMessage"; }

    // Position 0, 0 and the earliest time until the answer is filled.
    Position _position { 0, 0 };
    Engine::DateTime _time { Engine::DateTime::minValue() };
};

}
