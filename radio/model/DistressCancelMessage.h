#pragma once

#include "radio/model/DistressMessage.h"

namespace Simulation::DSCMessages {

// The cancellation of a distress alert sent in error.
class DistressCancelMessage final : public DistressMessage {
public:
    DistressCancelMessage() = default;

    std::string_view className() const override { return "DistressCancelMessage"; }
    // "DISTRESSALLSHIPS", the key of the alert it cancels.
    std::string getKeyForTable() const override { return "DISTRESSALLSHIPS"; }
};

}
