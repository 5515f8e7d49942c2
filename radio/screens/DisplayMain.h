#pragma once

#include "radio/screens/Display.h"

#include <memory>
#include <string>

namespace Simulation {
class SimPosTimeData;
namespace DSCMessages {
    class DSCMessage;
}
}

namespace Simulation::VHF {

// The main channel screen: channel number, plan, duplex, dual-watch and scan indicators, position and
// time, and the blinking banners of DSC traffic with the hold-CLR-to-cancel countdown. Its scene object
// is named "DisplayMain". Every banner is a timed routine of this screen started and stopped by its
// name; hiding the screen ends them and leaves the labels as they were.
class DisplayMain final : public Display {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    DisplayMain() = default;
    std::string typeName() const override { return "DisplayMain"; }
    void describe(Engine::Description& out) const override;

    // Channel indicators.
    // Shows the first two characters of the number ("07A" shows 07); the none channel shows "--".
    void setChannelNumberLabel(std::string const& channelNumber);
    void setDuplexLabel(bool isDuplex) { setLabelActive(VHFIsDuplexLabel, isDuplex); }
    void setChGroupLabel(bool activeInt, bool activeUSA, bool activeCan);
    void setTaggedLabel(bool tagged) { setLabelActive(VHFIsTaggedLabel, tagged); }
    void setRXLabel(bool state) { setLabelActive(VHFRXLabel, state); }
    void setFullPower(bool fullPower) { setLabelActive(VHFHiPowerLabel, fullPower); }
    void setPowerLabel(bool fullPower);
    void startDWBlink();
    // Leaves the DW indicator shown steadily.
    void stopDWBlink();
    void hideDWLabel() { setLabelActive(VHFDWLabel, false); }
    void startScanBlink();
    // Leaves the scan indicator shown steadily.
    void stopScanBlink();
    void hideScanLabel() { setLabelActive(VHFScanLabel, false); }
    // Position and time of a record: "88:88" while its time is unknown, else "HH:mm".
    void updatePOS(SimPosTimeData const& pos);

    // Banners of calls sent and acknowledged.
    void showWaitingIndiv(MessagePtr const& message);
    // The sending-distress sequence (7.2 s), ending in showWaitingDistress.
    void startWaitingDistressACK();
    void showWaitingDistress();
    void showTrafficAllShips(MessagePtr const& message);
    void showTrafficGroups();
    void showTrafficDistress();
    void showTrafficAllShipsReceptor();
    // The trainee went to the working channel of a call to one of the radio's groups.
    void showTrafficGroupReceptor();
    void showTrafficDistressRelay();
    // `name` is the sender's address-book name, empty when the sender is not in the book.
    void showTestACK(MessagePtr const& message, std::string const& name);
    void showIndividualACK(MessagePtr const& message, std::string const& name);
    void showDistressACK(MessagePtr const& message);
    void startLabelsACKReceived(MessagePtr const& message);
    void showUnableToComplyLabels();

    void stopWaitingACKBlink();
    void stopTestBlink();
    void stopDistressBlink();
    void stopSendingBlink();
    void stopIndividualBlink();
    void stopAllShipsBlink();
    void stopGroupBlink();
    void stopDistressRelayTraffic();
    void stopAllShipsTraffic();
    void stopDistressTraffic();
    void stopUnableBlink();
    void stopUnableToComplyLabels() { stopUnableBlink(); }
    void stopACKReceivedLabels();

    // The CLR countdown: one routine at a time, 2, 1, 0, ... once a second.
    void startCancelDownCount();
    void controlCancelTime();
    void stopCancelDownCount();
    void resetCallTimeLabels();

    LabelRef VHFChannelNumberLabel;
    LabelRef VHFIsDuplexLabel;
    LabelRef VHFIsTaggedLabel;
    LabelRef VHFHiPowerLabel;
    LabelRef VHFLoPowerLabel;
    LabelRef VHFChTypeIntLabel;
    LabelRef VHFChTypeUSAtLabel;
    LabelRef VHFChTypeCANLabel;
    LabelRef VHFDWLabel;
    LabelRef VHFScanLabel;
    LabelRef VHFRXLabel;
    LabelRef VHFTXLabel;
    LabelRef VHFIndividualLabel;
    LabelRef VHFGroupLabel;
    LabelRef VHFAllShipsLabel;
    LabelRef VHFTestLabel;
    LabelRef VHFDistressLabel;
    LabelRef VHFWaitForAckLabel;
    LabelRef VHFTrafficLabel;
    LabelRef VHFSendingDistressLabel;
    LabelRef VHFDistressCancelLabel;
    LabelRef VHFCancelLabel;
    LabelRef VHFACKReceivedLabel;
    LabelRef VHFFromLabel;
    LabelRef VHFNameLabel;
    LabelRef VHFDistressShipLabel;
    LabelRef VHFIDShipLabel;
    LabelRef VHFUnableToLabel;
    LabelRef VHFReasonLabel;
    LabelRef VHFTrafficDistressLabel;
    LabelRef VHFTrafficAllShipsLabel;
    LabelRef VHFTrafficDistressRelayLabel;
    LabelRef VHFTrafficReceptorLabel;
    LabelRef VHFLatitudeLabel;
    LabelRef VHFLongitudeLabel;
    LabelRef VHFUTCLabel;

    int _cancelTime { 2 };
    bool _downCountCancelCROn { false };

private:
    void startBlink(char const* name, LabelRef const& label, bool firstShown, double halfPeriod);
    void stopBlink(char const* name, LabelRef const& label);
    Engine::Routine blinkLabel(LabelRef label, bool firstShown, double halfPeriod);
    Engine::Routine waitingDistressACKCR();
    Engine::Routine downCountCancel();
};

}
