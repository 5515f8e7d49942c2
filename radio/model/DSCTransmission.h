#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/model/RadioTransmission.h"

namespace Simulation::VHF {

// An older form of a DSC transmission, with its call in a property; nothing sends it at present, but a
// receiver handles it like a VHFDSCTransmission.
class DSCTransmission final : public RadioTransmission {
public:
    explicit DSCTransmission(std::string txID)
        : RadioTransmission(std::move(txID))
    {
    }

    std::string_view className() const override { return "DSCTransmission"; }
    std::shared_ptr<DSCMessages::DSCMessage> carriedMessage() const override { return _dscMessage; }

    std::shared_ptr<DSCMessages::DSCMessage> const& DscMessage() const { return _dscMessage; }
    void DscMessage(std::shared_ptr<DSCMessages::DSCMessage> message) { _dscMessage = std::move(message); }

private:
    std::shared_ptr<DSCMessages::DSCMessage> _dscMessage;
};

}
