/*
 * Pairs each label's name with a pointer to the member that holds it, one table per screen class.
 * Code that walks a table can reach every listed label of a screen without naming the fields
 * itself. The tables are compile-time constants and hold no labels, only the way to find them in a
 * given screen object.
 */
#pragma once

#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"

#include <array>

namespace Simulation::VHF {

// The label fields of the main screens by name, for scene registration and for building panels.
template <class S>
struct LabelField {
    // Points at a string literal in the tables below, so it needs no owner and stays valid for the
    // whole run.
    char const* name;
    // Applied to a screen object as screen.*member, which gives the LabelRef itself, so it can be
    // read or assigned.
    LabelRef S::*member;
};

// The size is written by hand and must grow with the list. An extra entry does not compile, but a
// size larger than the list does, and leaves entries with a null name and a null member pointer at
// the end.
inline constexpr std::array<LabelField<DisplayMain>, 36> kDisplayMainLabels { {
    { "VHFChannelNumberLabel", &DisplayMain::VHFChannelNumberLabel },
    { "VHFIsDuplexLabel", &DisplayMain::VHFIsDuplexLabel },
    { "VHFIsTaggedLabel", &DisplayMain::VHFIsTaggedLabel },
    { "VHFHiPowerLabel", &DisplayMain::VHFHiPowerLabel },
    { "VHFLoPowerLabel", &DisplayMain::VHFLoPowerLabel },
    { "VHFChTypeIntLabel", &DisplayMain::VHFChTypeIntLabel },
    { "VHFChTypeUSAtLabel", &DisplayMain::VHFChTypeUSAtLabel },
    { "VHFChTypeCANLabel", &DisplayMain::VHFChTypeCANLabel },
    { "VHFDWLabel", &DisplayMain::VHFDWLabel },
    { "VHFScanLabel", &DisplayMain::VHFScanLabel },
    { "VHFRXLabel", &DisplayMain::VHFRXLabel },
    { "VHFTXLabel", &DisplayMain::VHFTXLabel },
    { "VHFIndividualLabel", &DisplayMain::VHFIndividualLabel },
    { "VHFGroupLabel", &DisplayMain::VHFGroupLabel },
    { "VHFAllShipsLabel", &DisplayMain::VHFAllShipsLabel },
    { "VHFTestLabel", &DisplayMain::VHFTestLabel },
    { "VHFDistressLabel", &DisplayMain::VHFDistressLabel },
    { "VHFWaitForAckLabel", &DisplayMain::VHFWaitForAckLabel },
    { "VHFTrafficLabel", &DisplayMain::VHFTrafficLabel },
    { "VHFSendingDistressLabel", &DisplayMain::VHFSendingDistressLabel },
    { "VHFDistressCancelLabel", &DisplayMain::VHFDistressCancelLabel },
    { "VHFCancelLabel", &DisplayMain::VHFCancelLabel },
    { "VHFACKReceivedLabel", &DisplayMain::VHFACKReceivedLabel },
    { "VHFFromLabel", &DisplayMain::VHFFromLabel },
    { "VHFNameLabel", &DisplayMain::VHFNameLabel },
    { "VHFDistressShipLabel", &DisplayMain::VHFDistressShipLabel },
    { "VHFIDShipLabel", &DisplayMain::VHFIDShipLabel },
    { "VHFUnableToLabel", &DisplayMain::VHFUnableToLabel },
    { "VHFReasonLabel", &DisplayMain::VHFReasonLabel },
    { "VHFTrafficDistressLabel", &DisplayMain::VHFTrafficDistressLabel },
    { "VHFTrafficAllShipsLabel", &DisplayMain::VHFTrafficAllShipsLabel },
    { "VHFTrafficDistressRelayLabel", &DisplayMain::VHFTrafficDistressRelayLabel },
    { "VHFTrafficReceptorLabel", &DisplayMain::VHFTrafficReceptorLabel },
    { "VHFLatitudeLabel", &DisplayMain::VHFLatitudeLabel },
    { "VHFLongitudeLabel", &DisplayMain::VHFLongitudeLabel },
    { "VHFUTCLabel", &DisplayMain::VHFUTCLabel },
} };

// Five of these names (RX, TX, tagged, high and low power) also stand in the table above, so a
// name identifies a label only together with its screen class.
inline constexpr std::array<LabelField<DisplayMainFixed>, 8> kDisplayMainFixedLabels { {
    { "VHFRXLabel", &DisplayMainFixed::VHFRXLabel },
    { "VHFTXLabel", &DisplayMainFixed::VHFTXLabel },
    { "VHFIsTaggedLabel", &DisplayMainFixed::VHFIsTaggedLabel },
    { "VHFHiPowerLabel", &DisplayMainFixed::VHFHiPowerLabel },
    { "VHFLoPowerLabel", &DisplayMainFixed::VHFLoPowerLabel },
    { "VHFManualPosLabel", &DisplayMainFixed::VHFManualPosLabel },
    { "VHFGPSPosLabel", &DisplayMainFixed::VHFGPSPosLabel },
    { "VHFNoGPSLabel", &DisplayMainFixed::VHFNoGPSLabel },
} };

}
