#pragma once

#include "radio/model/DSCMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Simulation::VHF {

class MenuItem;
class VHFDevice;
class VHFDSCServices;

// The radio's DSC entry and calling: which received calls it takes (address filter, processor table,
// log), the calling operations, and the marks the DSC states and scenarios read and set. The calling
// is carried out by the installed DSC part (dscServices); without one the operations do nothing.
// Reached as VHFDevice::dsc().
class VHFDeviceDSC final {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;
    using DLGDSCMessageProcessor = std::function<void(MessagePtr message)>;

    explicit VHFDeviceDSC(VHFDevice& radio);
    ~VHFDeviceDSC();
    VHFDeviceDSC(VHFDeviceDSC const&) = delete;
    VHFDeviceDSC& operator=(VHFDeviceDSC const&) = delete;

    // The processor for each kind of call, and the installed DSC part's services.
    void createProcessors();
    void createServices();

    // DSC entry from the receiver: address filter, processor, log.
    void onDSCMessageRx(MessagePtr message);
    // The first address-book name with that MMSI; empty when there is none.
    static std::string findName(std::vector<std::shared_ptr<MenuItem>> const& menuItems, std::string const& mmsi);
    // Stops every call alarm; the reception state calls it when it ends.
    void stopDSCCallAlarm();
    // Puts a call on the air through onSendMessage (156.8 MHz, 44 dBm, from the true position). A
    // radio that is off sends nothing. Nothing is logged here.
    void sendMessage(MessagePtr message);
    // Rebuilds the channels part's auxTable, the working channels offered for the call being composed.
    void setAuxTable(MessagePtr const& aMessage);
    // The addressee MMSI starts with "0": a coast station or a group.
    bool isCoastalCall(DSCMessages::DSCMessage const& aMessage) const;
    // The send countdown of the call summary shown (downCountCall): once a second, a beep each step
    // and the sending sound with the 0. Stopping is safe at any time and resets every call summary.
    void startCallDownCount();
    void stopCallDownCount();
    // The distress circuit (distressCircuitCR): the alarm loops and the waiting state's alert goes out
    // 1.5 s after the start, then every 240 s until stopped or the radio is switched off.
    void startDistressCircuit();
    void stopDistressCircuit();
    // Switched off, after the radio's routines have ended: the calling marks are cleared and the
    // DSC sounds silenced (the services' powerOff); nothing without an installed DSC part.
    void powerOff();

    int posRequestMode() const { return _posRequestMode; }
    void posRequestMode(int mode) { _posRequestMode = mode; }
    bool isCoastalDevice() const { return _isCoastalDevice; }
    void isCoastalDevice(bool coastal) { _isCoastalDevice = coastal; }

    bool _distressSendedFromRedButton { false };
    bool _distressButtonPressedFromActiveState { false };
    bool _isLongDistressGeneration { false };
    bool _downCountCallCROn { false };
    bool isTrafficSelected { false };
    std::map<std::string, DLGDSCMessageProcessor, std::less<>> DSCMessageProcessors;
    // The radio's DSC services, made by the installed DSC part at initialisation; null without one.
    std::unique_ptr<VHFDSCServices> dscServices;

private:
    void ableMessagesProcessor(MessagePtr message);
    void ackMessagesProcessor(MessagePtr message);
    void trafficMessagesProcessor(MessagePtr message);
    void automaticACKMessagesProcessor(MessagePtr message);
    void individualACKMessagesProcessor(MessagePtr message);
    void distressACKMessagesProcessor(MessagePtr message);

    VHFDevice& m_radio;
    DLGDSCMessageProcessor ableDLG;
    DLGDSCMessageProcessor ackDLG;
    DLGDSCMessageProcessor trafficDLG;
    DLGDSCMessageProcessor autoACKDLG;
    DLGDSCMessageProcessor individualACKDLG;
    DLGDSCMessageProcessor distressACKDLG;
    int _posRequestMode { 0 };
    bool _isCoastalDevice { false };
};

}
