#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Simulation::ChannelsTables {

// One channel of a plan: its number as shown and keyed ("16", "07A", "70", "none"), both frequencies
// and its transmit power. A plan hands out its own channel objects (see ChannelsTable), so a power
// change made on the tuned channel stays on that channel of that plan.
//
// Properties are read with name() and written with name(value); setFullPower is the HI/LO operation.
class VHFChannel {
public:
    // Every field zero, false or empty: low power, power not changeable, simplex whatever frequencies
    // are set later (scenario documents build channels this way).
    VHFChannel() = default;
    // Duplex when the two frequencies differ; full power, power changeable.
    VHFChannel(std::string chNumber, std::int32_t txFrequency, std::int32_t rxFrequency);

    std::int32_t rxFreq() const { return _rxFreq; }
    void rxFreq(std::int32_t hz) { _rxFreq = hz; }
    std::int32_t txFreq() const { return _txFreq; }
    void txFreq(std::int32_t hz) { _txFreq = hz; }
    std::string const& channelNumber() const { return _channelNumber; }
    void channelNumber(std::string number) { _channelNumber = std::move(number); }
    std::string const& channelType() const { return _channelType; }
    void channelType(std::string type) { _channelType = std::move(type); }
    bool fullPower() const { return _fullPower; }
    void fullPower(bool full) { _fullPower = full; }
    bool canChangePower() const { return _canChangePower; }
    void canChangePower(bool can) { _canChangePower = can; }

    // Fixed when the channel is built; setting a frequency afterwards does not change it.
    bool isDuplex() const { return _duplex; }

    // The power key's operation: on a channel whose power may change, full power becomes !full, so
    // setFullPower(true) leaves the channel on low power. A fixed low-power channel stays as it is.
    void setFullPower(bool full);

private:
    std::int32_t _rxFreq { 0 };
    std::int32_t _txFreq { 0 };
    bool _duplex { false };
    std::string _channelNumber;
    std::string _channelType;
    bool _fullPower { false };
    bool _canChangePower { false };
};

}
