/*
 * Builds a channel, deriving duplex from its two frequencies, and lets setFullPower act only where
 * the power may change.
 */
#include "radio/model/VHFChannel.h"

#include <utility>

namespace Simulation::ChannelsTables {

VHFChannel::VHFChannel(std::string chNumber, std::int32_t txFrequency, std::int32_t rxFrequency)
    : _rxFreq(rxFrequency)
    , _txFreq(txFrequency)
    , _duplex(txFrequency != rxFrequency)
    , _channelNumber(std::move(chNumber))
    , _fullPower(true)
    , _canChangePower(true)
{
}

void VHFChannel::setFullPower(bool full)
{
    if (_canChangePower)
        _fullPower = !full;
}

}
