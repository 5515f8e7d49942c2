#pragma once

#include "radio/model/DSCMessage.h"

#include <memory>

namespace Simulation::VHF {

// One entry of a DSC log: a sent or received call and whether the trainee has read it.
class VHFMessageContainer {
public:
    // No message, not read.
    VHFMessageContainer() = default;
    explicit VHFMessageContainer(std::shared_ptr<DSCMessages::DSCMessage> message)
        : _message(std::move(message))
    {
    }

    // Shared, not copied: the same call is held by whoever built it, the transmission that carried it
    // and possibly two logs.
    std::shared_ptr<DSCMessages::DSCMessage> const& message() const { return _message; }
    void message(std::shared_ptr<DSCMessages::DSCMessage> value) { _message = std::move(value); }
    // Set when the trainee presses ENT on the entry in the log.
    bool isRead() const { return _isRead; }
    void isRead(bool read) { _isRead = read; }

private:
    std::shared_ptr<DSCMessages::DSCMessage> _message;
    bool _isRead { false };
};

}
