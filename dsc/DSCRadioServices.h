#pragma once

#include "radio/unit/VHFDSCServices.h"

#include "engine/routines/Routine.h"

#include <string>

namespace Simulation::VHF {

class Display;
class VHFDevice;

// The radio's DSC services: what it does with each received call, and what it offers the DSC states
// and the scenarios for sending. Its timed routines (DSCCallAlarm, downCountCall, distressCircuitCR)
// are routines of the radio itself, so power-off ends them with every other.
class DSCRadioServices final : public VHFDSCServices {
public:
    // The transmission parameters of every call the radio sends.
    static constexpr std::int32_t kDSCFrequency = 156800000;
    static constexpr float kDSCPower = 44;
    // The distress circuit: the first alert 1.5 s after the start, then one every 240 s.
    static constexpr double kDistressFirstSend = 1.5;
    static constexpr double kDistressRepeat = 240;

    explicit DSCRadioServices(VHFDevice& radio);

    bool acceptsCall(DSCMessages::DSCMessage const& message) const override;
    bool filedAsDistress(DSCMessages::DSCMessage const& message) const override;

    void ableMessagesProcessor(MessagePtr message) override;
    void ackMessagesProcessor(MessagePtr message) override;
    void trafficMessagesProcessor(MessagePtr message) override;
    void automaticACKMessagesProcessor(MessagePtr message) override;
    void individualACKMessagesProcessor(MessagePtr message) override;
    void distressACKMessagesProcessor(MessagePtr message) override;

    void stopDSCCallAlarm() override;
    void sendMessage(MessagePtr message) override;
    void setAuxTable(MessagePtr const& message) override;
    bool isCoastalCall(DSCMessages::DSCMessage const& message) const override;
    void startCallDownCount() override;
    void stopCallDownCount() override;
    void startDistressCircuit() override;
    void stopDistressCircuit() override;
    void powerOff() override;
    void describe(Engine::Description& out) const override;

    // The last transmission handed to the send hook: its class and processor key.
    std::string const& lastSent() const { return m_lastSent; }

private:
    // The caller's address-book name, for the screens that name him.
    std::string callerName(DSCMessages::DSCMessage const& message) const;
    // The address-book name of the group a group call is addressed to; empty for any other call.
    std::string groupName(DSCMessages::DSCMessage const& message) const;
    // A received-call screen takes the display: the fixed screen's channel indicators make way.
    void showReceivedCallScreen(Display* screen);
    void startCallAlarm();
    // The reception state takes over with the call shown.
    void enterReception(MessagePtr const& message);
    // One step of the send countdown on the call summary shown; false when none is shown.
    bool stepCallCountdown();

    Engine::Routine DSCCallAlarm();
    Engine::Routine downCountCall();
    Engine::Routine distressCircuitCR();

    VHFDevice& m_radio;
    int m_sent { 0 };
    std::string m_lastSent;
};

// Makes the services of a radio; installed as the DSC part's createServices.
std::unique_ptr<VHFDSCServices> createDSCServices(VHFDevice& radio);

}
