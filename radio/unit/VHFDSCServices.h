#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace Simulation::DSCMessages {
class DSCMessage;
}

namespace Simulation::VHF {

// The radio's DSC call handling (the address filter and filing rules, the six processors, the call
// alarm, sending, the working channels, the countdowns, the distress circuit), made by the installed
// DSC part (VHFDSCRegistration.h) and held by the radio's DSC part as VHFDeviceDSC::dscServices
// (vhf.dsc()). VHFDeviceDSC keeps the names of these operations and forwards them here, so the radio
// unit never includes the DSC part's headers. Its timed routines run on the radio, by name.
class VHFDSCServices {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    virtual ~VHFDSCServices() = default;

    // Whether a received call is for this radio: its own MMSI, all ships from another station, or a
    // group in the address book.
    virtual bool acceptsCall(DSCMessages::DSCMessage const& message) const = 0;
    // Whether a received call goes to the received distress log (else the others log).
    virtual bool filedAsDistress(DSCMessages::DSCMessage const& message) const = 0;

    virtual void ableMessagesProcessor(MessagePtr message) = 0;
    virtual void ackMessagesProcessor(MessagePtr message) = 0;
    virtual void trafficMessagesProcessor(MessagePtr message) = 0;
    virtual void automaticACKMessagesProcessor(MessagePtr message) = 0;
    virtual void individualACKMessagesProcessor(MessagePtr message) = 0;
    virtual void distressACKMessagesProcessor(MessagePtr message) = 0;

    // Stops every call alarm ringing.
    virtual void stopDSCCallAlarm() = 0;
    // Puts a call on the air through the send hook: 156.8 MHz, 44 dBm, from the true position.
    virtual void sendMessage(MessagePtr message) = 0;
    // Rebuilds the working-channel list offered for a call being composed.
    virtual void setAuxTable(MessagePtr const& message) = 0;
    virtual bool isCoastalCall(DSCMessages::DSCMessage const& message) const = 0;
    // The once-a-second send countdown of the call summary shown; start is ignored while it runs,
    // stop may be called at any time, any number of times.
    virtual void startCallDownCount() = 0;
    virtual void stopCallDownCount() = 0;
    // The repeated distress alert of the acknowledgement wait, with its looping alarm.
    virtual void startDistressCircuit() = 0;
    virtual void stopDistressCircuit() = 0;
    // The radio is switching off: everything DSC stops with it, the alarms fall silent.
    virtual void powerOff() = 0;
    // Lines for `inspect`: what has gone out through the send hook.
    virtual void describe(Engine::Description& out) const = 0;
};

}
