#pragma once

#include "dsc/ChannelKeying.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ChannelsTable.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

// Acknowledging a received call from the log: the reply is shown with the caller's proposed working
// channel, which the trainee may change by keying two digits; sending it files it as sent and tunes
// the radio to that channel. A call proposing no channel (or one the reply may not use) is keyed first.
class VHFDSCMenuLogRxACKState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCMenuLogRxACKState"; }

    // A fresh reply; no channel keying left over from an earlier visit.
    void initState() override;
    void MenuDSCClickDown() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    // The two digits keyed are a channel of the reply's table (ship-to-coast when this radio is a coast
    // station's or the caller is one, MMSI beginning "00"; else ship-to-ship) that the plan in use
    // holds too; it becomes the reply's.
    bool isValidChannel();
    ChannelKeying::Check checkKeyedChannel();
    bool isCoastalReceiver() const;
    // The reply goes from the MMSI that was called to the caller.
    void invertEmiterReceptor();

    std::shared_ptr<DSCMessages::ACKDSCMessage> message;
    bool isModifyingCh { false };

private:
    ChannelsTables::ChannelsTable const& replyTable() const;
    void startChannelKeying();
    void keyChannelDigit();
    void send();
    void backToLog();
};

}
