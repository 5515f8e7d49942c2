#pragma once

#include "radio/model/DSCMessage.h"

namespace Simulation::DSCMessages {

// The acknowledgement of a routine, safety or urgency call: able or unable to comply, with a reason.
class ACKDSCMessage : public DSCMessage {
public:
    // Unable to comply (ack false), no reason given.
    ACKDSCMessage() = default;

    std::string_view className() const override { return "ACKDSCMessage"; }

    DeniedReasonType reasonType() const { return _reasonType; }
    void reasonType(DeniedReasonType value) { _reasonType = value; }
    // True: able to comply.
    bool ack() const { return _ack; }
    void ack(bool able) { _ack = able; }
    // The acknowledged call; nothing fills it at present.
    std::shared_ptr<DSCMessage> const& dscMessage() const { return _dscMessage; }
    void dscMessage(std::shared_ptr<DSCMessage> message) { _dscMessage = std::move(message); }

    // A new ACKDSCMessage with the common members copied and ack true; the reason and the acknowledged
    // call are not copied.
    std::unique_ptr<DSCMessage> clone() const override;
    // "ACKINDIVIDUAL" for an individual addressee, else "ACKALLSHIPS".
    std::string getKeyForTable() const override;

    // "ack routine able to comply" or "ack urgency unable to comply".
    std::string setAbleCategory() const;

private:
    DeniedReasonType _reasonType { DeniedReasonType::NOREASONGIVEN };
    bool _ack { false };
    std::shared_ptr<DSCMessage> _dscMessage;
};

}
