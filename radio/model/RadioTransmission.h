#pragma once

#include "radio/model/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Simulation::DSCMessages {
class DSCMessage;
}

namespace Simulation::VHF {

// What goes over the air: a DSC call or a chunk of voice, with the sender's identity, the carrier
// frequency, the transmit power, the antenna height and where it was sent from. Properties are read
// with name() and written with name(value).
class RadioTransmission {
public:
    virtual ~RadioTransmission() = 0;

    // The exact class name; check it before treating a transmission as one of the derived classes.
    virtual std::string_view className() const = 0;
    // The DSC call carried, or nothing (voice, or a DSC transmission without a call).
    virtual std::shared_ptr<DSCMessages::DSCMessage> carriedMessage() const { return nullptr; }

    // True for voice, false for DSC.
    bool isAudio { false };

    // Transmit power in dBm.
    float txPower() const { return _txPower; }
    void txPower(float dBm) { _txPower = dBm; }
    // Carrier frequency in Hz.
    std::int32_t frequency() const { return _frequency; }
    void frequency(std::int32_t hz) { _frequency = hz; }
    // Where it was sent from: a copy taken when the transmission is built.
    Position const& sourcePosition() const { return _sourcePosition; }
    void sourcePosition(Position position) { _sourcePosition = std::move(position); }
    // Transmitting antenna height in metres.
    float antennaHeight() const { return _antennaHeight; }
    void antennaHeight(float metres) { _antennaHeight = metres; }
    // The sender: its MMSI for DSC, the speaking station's name for voice.
    std::string const& issuerID() const { return _issuerID; }
    void issuerID(std::string id) { _issuerID = std::move(id); }

protected:
    RadioTransmission() = default;
    explicit RadioTransmission(std::string txID)
        : _issuerID(std::move(txID))
    {
    }
    RadioTransmission(RadioTransmission const&) = default;
    RadioTransmission& operator=(RadioTransmission const&) = default;

private:
    float _txPower { 0 };
    std::int32_t _frequency { 0 };
    Position _sourcePosition;
    float _antennaHeight { 0 };
    std::string _issuerID;
};

inline RadioTransmission::~RadioTransmission() = default;

}
