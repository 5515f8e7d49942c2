#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/model/RadioTransmission.h"

namespace Simulation::VHF {

// A DSC call on the air; the radio and the stations send these.
class VHFDSCTransmission final : public RadioTransmission {
public:
    // No issuer (scenario documents fill it).
    VHFDSCTransmission() = default;
    explicit VHFDSCTransmission(std::string txID)
        : RadioTransmission(std::move(txID))
    {
    }

    std::string_view className() const override { return "VHFDSCTransmission"; }
    std::shared_ptr<DSCMessages::DSCMessage> carriedMessage() const override { return message; }

    // Shared with the sender's log: the call is not copied onto the air.
    std::shared_ptr<DSCMessages::DSCMessage> message;
};

}
