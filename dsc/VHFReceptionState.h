#pragma once

#include "dsc/ChannelKeying.h"
#include "radio/model/ChannelsTable.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/VHFMessageContainer.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

// The trainee answers a received call: an individual call asking for an answer (able or unable to
// comply, with a working channel that may be keyed), an all-ships, group or distress call proposing a
// traffic channel, or a distress relay addressed to this radio. The processors show the call's screen, enter
// this state and then hand it the call (receivedMessage); the call alarm rings until the state ends.
class VHFReceptionState final : public VHFActiveState {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    explicit VHFReceptionState(BaseDevice& aDevice);
    std::string_view className() const override { return "VHFReceptionState"; }

    void initState() override;
    // Silences the call alarm.
    void endState() override;
    void MenuDSCClickDown() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    MessagePtr const& receivedMessage() const { return _receviedMessage; }
    // The call to answer: chooses the answer table by the coast rule when it holds the proposed
    // channel, and starts the answer afresh (no channel keying left over from an earlier call).
    void receivedMessage(MessagePtr message);

    // The two digits keyed are a channel of the table the coast rule chooses, and of the plan in use.
    bool isValidChannel();
    // The radio plays a coast station, or the caller is one (MMSI beginning "00").
    bool isCoastalReceiver() const;
    // A new unread log entry holding the message.
    static VHFMessageContainer addToMessageContainer(MessagePtr message);

    // The answer table the coast rule chooses for the call being answered.
    ChannelsTables::ChannelsTable const& coastRuleTable() const;

    bool isModifyingCh { false };
    MessagePtr _receviedMessage;
    // The table the working channel of the answer is looked up in; empty until a call chooses one.
    ChannelsTables::ChannelsTable const* currentChannelTable { &m_emptyTable };

private:
    void entRxAble();
    void entDeniedReason();
    void entRxTraffic();
    void entRxACK();
    // Able to comply, with the channel in the field.
    void answerAble();
    // Keying of the working channel starts on the first digit.
    void startChannelKeying();
    void keyChannelDigit();
    // The channel of the answer table numbered as the field, or nothing.
    ChannelsTables::ChannelsTable::ChannelPtr answerChannel() const;
    // Tunes a working channel the plan holds; "none" or an unknown number leaves the radio where it is.
    void tuneWorkingChannel(std::string const& number);
    // The keyed channel checked against the coast rule's table and the plan in use; a valid one
    // becomes the answer's table.
    ChannelKeying::Check checkKeyedChannel();
    // The channel a traffic or relay screen's go-to takes the radio to: the one shown, or 16 for a
    // distress-family call whose channel the plan in use does not hold (none included).
    std::string trafficChannel(std::string const& shown) const;
    void backToMain();

    ChannelsTables::ChannelsTable m_emptyTable;
};

}
