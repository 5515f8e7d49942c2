#pragma once

#include "radio/model/Position.h"
#include "radio/model/RadioTransmission.h"
#include "radio/model/VHFChannel.h"
#include "radio/reception/RXSignalStrength.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Simulation::VHF {

// What a set hears of the air. The owner wires the inputs below (single-target callbacks; a later
// assignment replaces the earlier one); RXTransmission then judges each transmission offered by
// distance, power, antenna heights and frequency, and hands DSC calls and voice to the overrides.
class VHFGenericReceiver {
public:
    using CurrentVHFChannelDLG = std::function<std::shared_ptr<ChannelsTables::VHFChannel>()>;
    using PositionDLG = std::function<Position()>;
    using ActiveDeviceDLG = std::function<bool()>;
    using getFloatDataDLG = std::function<float()>;
    using getStringDataDLG = std::function<std::string()>;

    VHFGenericReceiver() = default;
    virtual ~VHFGenericReceiver() = default;
    VHFGenericReceiver(VHFGenericReceiver const&) = delete;
    VHFGenericReceiver& operator=(VHFGenericReceiver const&) = delete;

    // The tuned channel.
    CurrentVHFChannelDLG getCurrentChannel;
    // Where the receiver is, read at every transmission (the set's live own position).
    PositionDLG currentPosition;
    // Whether the set is on.
    ActiveDeviceDLG isDeviceActive;
    // Receiving antenna height in metres.
    getFloatDataDLG antennaHeight;
    // Sensitivity in dBm: weaker signals are not heard at all.
    getFloatDataDLG rxSensitivity;
    // Squelch level, 0 to about 10.2 (see S9LevelValues::SQLLevelToDBM).
    getFloatDataDLG SQLLevel;
    // The owner's MMSI; the receiver itself does not use it.
    getStringDataDLG MMSI;

    // Offers one transmission. Dropped while the set is off or when the received level is below the
    // sensitivity (or not a number). A DSC call is then passed on whatever its frequency and the
    // squelch; voice only at or above the squelch threshold and on the tuned channel. A receiver whose
    // inputs are not all wired hears nothing.
    void RXTransmission(RadioTransmission const& radioTX);

    // True when the frequency (Hz) is the tuned channel's receive frequency.
    virtual bool checkChannel(std::int32_t rxFreq);
    // A voice chunk that was heard; nothing in the base.
    virtual void processRXAudio(RadioTransmission const& radioTX, RXSignalStrength const& signal);
    // A DSC transmission that was heard; nothing in the base.
    virtual void processDSCMessage(RadioTransmission const& radioTX, RXSignalStrength const& signal);
};

}
