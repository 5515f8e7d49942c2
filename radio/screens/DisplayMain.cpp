/*
 * Drives the labels of the main screen: steady texts and indicators are written directly, while
 * banners blink in named routines. A show method starts one routine per banner, and a stop method
 * ends routines by the same names and hides their labels. Some names are shared between kinds of
 * call, so one stop can end a banner that another show started. The distress wait is a sequence
 * that starts further routines when it finishes, and the CLR countdown keeps a mark and a counter
 * next to its routine.
 */
#include "radio/screens/DisplayMain.h"

#include "radio/model/ACKDSCMessage.h"
#include "radio/model/Constants.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/SimPosTimeData.h"
#include "radio/model/Utf8Text.h"

namespace Simulation::VHF {

namespace {
    // Seconds a label stays lit, and then dark: a banner repeats every 1.2 s, DW every 0.4 s and
    // scan every 0.6 s.
    constexpr double kBannerHalfPeriod = 0.6;
    constexpr double kDWHalfPeriod = 0.2;
    constexpr double kScanHalfPeriod = 0.3;
}

void DisplayMain::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("channelLabel", labelText(VHFChannelNumberLabel));
    out.emplace_back("latitude", labelText(VHFLatitudeLabel));
    out.emplace_back("longitude", labelText(VHFLongitudeLabel));
    out.emplace_back("utc", labelText(VHFUTCLabel));
    // Names are joined by single spaces. A blinking banner is missing from the list while it is in
    // its dark phase, so two readings of the same state can differ. Power, RX, TX and tagged
    // labels are not included.
    std::string shown;
    // The banners and indicators lit at this moment, by label name, for scripts and trainers' checks.
    for (LabelRef const* label : { &VHFIsDuplexLabel, &VHFChTypeIntLabel, &VHFChTypeUSAtLabel, &VHFChTypeCANLabel, &VHFDWLabel,
             &VHFScanLabel, &VHFIndividualLabel, &VHFGroupLabel, &VHFAllShipsLabel, &VHFTestLabel, &VHFDistressLabel,
             &VHFWaitForAckLabel, &VHFTrafficLabel, &VHFSendingDistressLabel, &VHFDistressCancelLabel, &VHFCancelLabel,
             &VHFACKReceivedLabel, &VHFFromLabel, &VHFNameLabel, &VHFDistressShipLabel, &VHFIDShipLabel, &VHFUnableToLabel,
             &VHFReasonLabel, &VHFTrafficDistressLabel, &VHFTrafficAllShipsLabel, &VHFTrafficDistressRelayLabel,
             &VHFTrafficReceptorLabel }) {
        if (isLabelActive(*label)) {
            if (!shown.empty())
                shown += ' ';
            shown += (*label)->name();
        }
    }
    out.emplace_back("shown", shown);
    // These texts are reported even when their labels are hidden. The stop methods hide labels
    // without clearing them, so a text may belong to an earlier call; "shown" tells which labels
    // are lit.
    out.emplace_back("from", labelText(VHFFromLabel));
    out.emplace_back("name", labelText(VHFNameLabel));
    out.emplace_back("idShip", labelText(VHFIDShipLabel));
    out.emplace_back("reason", labelText(VHFReasonLabel));
    out.emplace_back("cancel", labelText(VHFCancelLabel));
}

void DisplayMain::setChannelNumberLabel(std::string const& channelNumber)
{
    // The none channel is no number: the two digits show dashes, in every language.
    setLabelText(VHFChannelNumberLabel, channelNumber == "none" ? std::string("--") : utf8Prefix(channelNumber, 2));
}

// The three flags are applied independently; the caller decides that only one group is lit.
void DisplayMain::setChGroupLabel(bool activeInt, bool activeUSA, bool activeCan)
{
    setLabelActive(VHFChTypeIntLabel, activeInt);
    setLabelActive(VHFChTypeUSAtLabel, activeUSA);
    setLabelActive(VHFChTypeCANLabel, activeCan);
}

void DisplayMain::setPowerLabel(bool fullPower)
{
    setLabelActive(VHFHiPowerLabel, fullPower);
    setLabelActive(VHFLoPowerLabel, !fullPower);
}

// Runs until its routine is stopped. The label is taken by value because the routine outlives the
// call that started it, and a reference could dangle across the waits.
Engine::Routine DisplayMain::blinkLabel(LabelRef label, bool firstShown, double halfPeriod)
{
    bool shown = firstShown;
    while (true) {
        setLabelActive(label, shown);
        co_await Engine::seconds(halfPeriod);
        shown = !shown;
    }
}

// The name is the only handle on the routine: the matching stop has to use the same spelling.
void DisplayMain::startBlink(char const* name, LabelRef const& label, bool firstShown, double halfPeriod)
{
    startRoutine(name, blinkLabel(label, firstShown, halfPeriod));
}

// Stopping may catch the label in its lit phase, so it is hidden explicitly.
void DisplayMain::stopBlink(char const* name, LabelRef const& label)
{
    stopRoutine(name);
    setLabelActive(label, false);
}

// Starts dark, so a label that was already lit steadily changes at once.
void DisplayMain::startDWBlink() { startBlink("DWBlinkLabelCR", VHFDWLabel, false, kDWHalfPeriod); }

// Unlike stopBlink this leaves the label lit: the blink turns into a steady indicator, and hiding
// it is up to the caller.
void DisplayMain::stopDWBlink()
{
    stopRoutine("DWBlinkLabelCR");
    setLabelActive(VHFDWLabel, true);
}

void DisplayMain::startScanBlink() { startBlink("ScanBlinkLabelCR", VHFScanLabel, false, kScanHalfPeriod); }

void DisplayMain::stopScanBlink()
{
    stopRoutine("ScanBlinkLabelCR");
    setLabelActive(VHFScanLabel, true);
}

// The data must hold a position, as both coordinates are read through it. An unknown time is
// replaced by its fixed text and never formatted.
void DisplayMain::updatePOS(SimPosTimeData const& pos)
{
    setLabelText(VHFLatitudeLabel, pos.position()->latitudeForDisplay());
    setLabelText(VHFLongitudeLabel, pos.position()->longitudeForDisplay());
    setLabelText(VHFUTCLabel, pos.isTimeUnknown() ? SimPosTimeData::getTimeUnknown() : pos.time().format("HH:mm"));
}

// A missing message counts as an individual call. Ending this display takes stopWaitingACKBlink
// together with stopTestBlink or stopIndividualBlink, depending on the kind of call.
void DisplayMain::showWaitingIndiv(MessagePtr const& message)
{
    startBlink("labelWaitForAckBlink", VHFWaitForAckLabel, true, kBannerHalfPeriod);
    if (message && message->isTest())
        startBlink("labelTestBlink", VHFTestLabel, true, kBannerHalfPeriod);
    else
        startBlink("labelIndividualBlink", VHFIndividualLabel, true, kBannerHalfPeriod);
}

void DisplayMain::startWaitingDistressACK() { startRoutine("waitingDistressACKCR", waitingDistressACKCR()); }

Engine::Routine DisplayMain::waitingDistressACKCR()
{
    // Lit steadily and not tied to this routine's end: stopWaitingACKBlink or stopDistressBlink
    // hides it, stopSendingBlink does not.
    setLabelActive(VHFDistressCancelLabel, true);
    setLabelActive(VHFSendingDistressLabel, true);
    co_await Engine::seconds(kBannerHalfPeriod);
    for (int i = 0; i < 11; ++i) {
        // Reads the label's present state instead of keeping its own, so any other code that
        // switches this label would shift the phase.
        setLabelActive(VHFSendingDistressLabel, !isLabelActive(VHFSendingDistressLabel));
        co_await Engine::seconds(kBannerHalfPeriod);
    }
    // The two banners run as routines of their own, so from here on stopping this sequence no
    // longer ends them.
    showWaitingDistress();
}

void DisplayMain::showWaitingDistress()
{
    startBlink("labelDistressBlink", VHFDistressLabel, true, kBannerHalfPeriod);
    startBlink("labelWaitForAckBlink", VHFWaitForAckLabel, true, kBannerHalfPeriod);
}

// The message has no influence on what is shown. stopAllShipsBlink ends both banners.
void DisplayMain::showTrafficAllShips(MessagePtr const& message)
{
    (void)message;
    startBlink("labelAllShipsBlink", VHFAllShipsLabel, true, kBannerHalfPeriod);
    startBlink("labelTrafficBlink", VHFTrafficLabel, true, kBannerHalfPeriod);
}

// The traffic banner has the same routine name as in showTrafficAllShips, so stopAllShipsBlink
// would end it here too and leave the group banner blinking alone. stopGroupBlink ends both.
void DisplayMain::showTrafficGroups()
{
    startBlink("labelGroupBlink", VHFGroupLabel, true, kBannerHalfPeriod);
    startBlink("labelTrafficBlink", VHFTrafficLabel, true, kBannerHalfPeriod);
}

// Ended by stopDistressTraffic. The receptor banner is shared by four show methods, and any of the
// three stops that name it will end it.
void DisplayMain::showTrafficDistress()
{
    startBlink("labelTrafficDistressBlink", VHFTrafficDistressLabel, true, kBannerHalfPeriod);
    startBlink("labelTrafficReceptorBlink", VHFTrafficReceptorLabel, true, kBannerHalfPeriod);
}

void DisplayMain::showTrafficAllShipsReceptor()
{
    startBlink("labelTrafficAllShipsReceptorBlink", VHFTrafficAllShipsLabel, true, kBannerHalfPeriod);
    startBlink("labelTrafficReceptorBlink", VHFTrafficReceptorLabel, true, kBannerHalfPeriod);
}

// No single stop ends this pair: stopGroupBlink covers the group banner, and one of the stops that
// name the receptor banner has to cover the other.
void DisplayMain::showTrafficGroupReceptor()
{
    // Under the names the banners' stops already end.
    startBlink("labelGroupBlink", VHFGroupLabel, true, kBannerHalfPeriod);
    startBlink("labelTrafficReceptorBlink", VHFTrafficReceptorLabel, true, kBannerHalfPeriod);
}

void DisplayMain::showTrafficDistressRelay()
{
    startBlink("labelTrafficDistressRelayBlink", VHFTrafficDistressRelayLabel, true, kBannerHalfPeriod);
    startBlink("labelTrafficReceptorBlink", VHFTrafficReceptorLabel, true, kBannerHalfPeriod);
}

// Prefers the name, then the sender's MMSI. A 12-letter name ABCDEFGHIJKL gives "from
// ABCDEFGHIJK..>", and with neither name nor message the label reads "from >".
void DisplayMain::showTestACK(MessagePtr const& message, std::string const& name)
{
    std::string shortName = checkLenght(name);
    setLabelText(VHFFromLabel, "from " + (!shortName.empty() ? shortName : (message ? message->mmsiEmitter() : std::string())) + ">");
    startLabelsACKReceived(message);
}

void DisplayMain::showIndividualACK(MessagePtr const& message, std::string const& name)
{
    // The class name is the only guard for the unchecked cast below, so this test must stay ahead
    // of it.
    if (!message || message->className() != "ACKDSCMessage")
        return;
    auto const& ack = static_cast<DSCMessages::ACKDSCMessage const&>(*message);
    if (ack.ack()) {
        std::string shortName = checkLenght(name);
        // The ">" closes the last part that has text: the name if there is one, otherwise the
        // MMSI. Without a name the name label is emptied, because it may still blink and would
        // show the name from an earlier call.
        if (!shortName.empty()) {
            setLabelText(VHFFromLabel, "from " + ack.mmsiEmitter());
            setLabelText(VHFNameLabel, shortName + ">");
        } else {
            setLabelText(VHFFromLabel, "from " + ack.mmsiEmitter() + ">");
            setLabelText(VHFNameLabel, "");
        }
        startLabelsACKReceived(message);
    } else {
        // A reason outside the table has no text; the label then stays empty rather than guess one.
        setLabelText(VHFReasonLabel, std::string(Constants::deniedReasonText(static_cast<int>(ack.reasonType()))));
        // A refusal lights neither the ACK received nor the from banner.
        showUnableToComplyLabels();
    }
}

// The from label carries the sender of the acknowledgement, the ID label the addressee stored in
// it.
void DisplayMain::showDistressACK(MessagePtr const& message)
{
    if (!message)
        return;
    setLabelText(VHFFromLabel, "from " + message->mmsiEmitter());
    setLabelText(VHFIDShipLabel, message->addressee().addressee() + ">");
    startLabelsACKReceived(message);
}

// Only starts the blinking; the callers write the texts first, so that no old text is lit.
void DisplayMain::startLabelsACKReceived(MessagePtr const& message)
{
    startBlink("labelACKReceivedBlink", VHFACKReceivedLabel, true, kBannerHalfPeriod);
    startBlink("labelFromBlink", VHFFromLabel, true, kBannerHalfPeriod);
    if (!message)
        return;
    // The order decides: a test acknowledgement sent to an individual address lights the test
    // banner and not the name. Other kinds add nothing to the two banners above.
    if (message->isTestACK()) {
        startBlink("labelTestBlink", VHFTestLabel, true, kBannerHalfPeriod);
    } else if (message->isDistressACK()) {
        startBlink("labelDistressShipBlink", VHFDistressShipLabel, true, kBannerHalfPeriod);
        startBlink("labelIdShipBlink", VHFIDShipLabel, true, kBannerHalfPeriod);
    } else if (message->addressee().addresseeType() == DSCMessages::Addressees::AddresseeType::INDIVIDUAL) {
        startBlink("labelNameBlink", VHFNameLabel, true, kBannerHalfPeriod);
    }
}

// The individual banner uses the same routine name as in showWaitingIndiv, so stopIndividualBlink
// would end it here while the other two go on.
void DisplayMain::showUnableToComplyLabels()
{
    startBlink("labelIndividualBlink", VHFIndividualLabel, true, kBannerHalfPeriod);
    startBlink("labelUnableToComplyBlink", VHFUnableToLabel, true, kBannerHalfPeriod);
    startBlink("labelReasonBlink", VHFReasonLabel, true, kBannerHalfPeriod);
}

// Also hides the distress cancel label, which the distress wait lights without a blink routine.
void DisplayMain::stopWaitingACKBlink()
{
    stopBlink("labelWaitForAckBlink", VHFWaitForAckLabel);
    setLabelActive(VHFDistressCancelLabel, false);
}

void DisplayMain::stopTestBlink() { stopBlink("labelTestBlink", VHFTestLabel); }

void DisplayMain::stopDistressBlink()
{
    stopBlink("labelDistressBlink", VHFDistressLabel);
    setLabelActive(VHFDistressCancelLabel, false);
}

// Stops the whole distress sequence, not just a blink: ended before its 7.2 s are over, it never
// reaches showWaitingDistress.
void DisplayMain::stopSendingBlink() { stopBlink("waitingDistressACKCR", VHFSendingDistressLabel); }

void DisplayMain::stopIndividualBlink() { stopBlink("labelIndividualBlink", VHFIndividualLabel); }

void DisplayMain::stopAllShipsBlink()
{
    stopRoutine("labelAllShipsBlink");
    stopRoutine("labelTrafficBlink");
    setLabelActive(VHFAllShipsLabel, false);
    setLabelActive(VHFTrafficLabel, false);
}

void DisplayMain::stopGroupBlink()
{
    stopRoutine("labelGroupBlink");
    stopRoutine("labelTrafficBlink");
    setLabelActive(VHFGroupLabel, false);
    setLabelActive(VHFTrafficLabel, false);
}

// Ends the receptor banner for whichever traffic display started it, as do the next two methods.
void DisplayMain::stopDistressRelayTraffic()
{
    stopRoutine("labelTrafficDistressRelayBlink");
    stopRoutine("labelTrafficReceptorBlink");
    setLabelActive(VHFTrafficDistressRelayLabel, false);
    setLabelActive(VHFTrafficReceptorLabel, false);
}

void DisplayMain::stopAllShipsTraffic()
{
    stopRoutine("labelTrafficAllShipsReceptorBlink");
    stopRoutine("labelTrafficReceptorBlink");
    setLabelActive(VHFTrafficAllShipsLabel, false);
    setLabelActive(VHFTrafficReceptorLabel, false);
}

void DisplayMain::stopDistressTraffic()
{
    stopRoutine("labelTrafficDistressBlink");
    stopRoutine("labelTrafficReceptorBlink");
    setLabelActive(VHFTrafficDistressLabel, false);
    setLabelActive(VHFTrafficReceptorLabel, false);
}

void DisplayMain::stopUnableBlink()
{
    stopRoutine("labelIndividualBlink");
    stopRoutine("labelUnableToComplyBlink");
    stopRoutine("labelReasonBlink");
    setLabelActive(VHFIndividualLabel, false);
    setLabelActive(VHFUnableToLabel, false);
    setLabelActive(VHFReasonLabel, false);
}

// Covers every branch of startLabelsACKReceived, so the caller need not know which kind of
// acknowledgement was shown. The test banner is shared with showWaitingIndiv and ends for a
// waiting test call as well.
void DisplayMain::stopACKReceivedLabels()
{
    stopBlink("labelACKReceivedBlink", VHFACKReceivedLabel);
    stopBlink("labelFromBlink", VHFFromLabel);
    stopBlink("labelTestBlink", VHFTestLabel);
    stopBlink("labelNameBlink", VHFNameLabel);
    stopBlink("labelDistressShipBlink", VHFDistressShipLabel);
    stopBlink("labelIdShipBlink", VHFIDShipLabel);
}

// Can be called repeatedly: while the countdown runs, a further call returns early and does not
// set the seconds back.
void DisplayMain::startCancelDownCount()
{
    bool running = routineCount("downCountCancel") > 0;
    if (_downCountCancelCROn && running)
        return;
    // Hiding the screen ends the countdown but leaves the mark set; without this check the CLR
    // countdown would never show again. A countdown cut short that way starts over from 2.
    if (_downCountCancelCROn)
        resetCallTimeLabels();
    startRoutine("downCountCancel", downCountCancel());
    _downCountCancelCROn = true;
}

// The text is written before the count goes down, so after a reset the label reads 2, then 1, then
// 0, one second apart.
void DisplayMain::controlCancelTime()
{
    setLabelActive(VHFCancelLabel, true);
    setLabelText(VHFCancelLabel, "press CLR for " + std::to_string(_cancelTime) + " seconds to cancel");
    --_cancelTime;
}

// Has no end of its own; stopCancelDownCount or hiding the screen ends it.
Engine::Routine DisplayMain::downCountCancel()
{
    while (true) {
        controlCancelTime();
        co_await Engine::seconds(1.0);
    }
}

// Clearing the mark makes the next startCancelDownCount begin a new countdown, and the reset lets
// it begin at 2.
void DisplayMain::stopCancelDownCount()
{
    _downCountCancelCROn = false;
    stopRoutine("downCountCancel");
    resetCallTimeLabels();
}

void DisplayMain::resetCallTimeLabels()
{
    setLabelActive(VHFCancelLabel, false);
    // The first number the next countdown shows.
    _cancelTime = 2;
}

}
