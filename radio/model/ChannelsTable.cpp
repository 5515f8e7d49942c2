/*
 * Stores a plan's channels in a map sorted by key and steps through them in that order. Each
 * navigation call first rebuilds the key list from the map, so it follows additions and clearing.
 * Insertions go through one function, which keeps the map and the insertion order in step.
 */
#include "radio/model/ChannelsTable.h"

#include <cassert>
#include <cstdio>

namespace Simulation::ChannelsTables {

namespace {

    constexpr std::int32_t kDSCFrequency = 156525000;
    constexpr std::int32_t kDuplexShift = 4600000;

    // The transmit frequency of channel n by the international numbering: 01 to 28 from 156.050 MHz and
    // 60 to 88 from 156.025 MHz, 50 kHz apart. The letter of an "A" channel does not change it.
    std::int32_t transmitFrequency(int n)
    {
        // Channel 16 gives 156.050 + 15 x 0.050 = 156.800 MHz; channel 70 gives 156.025 + 10 x
        // 0.050 = 156.525 MHz.
        if (n >= 60)
            return 156025000 + 50000 * (n - 60);
        return 156050000 + 50000 * (n - 1);
    }

}

ChannelsTable::ChannelsTable()
    : _DSCChannel(std::make_shared<VHFChannel>("70", kDSCFrequency, kDSCFrequency))
    , _noneChannel(std::make_shared<VHFChannel>("none", 0, 0))
{
}

ChannelsTable::ChannelPtr ChannelsTable::getChannel(std::string_view channel) const
{
    auto it = _table.find(channel);
    return it == _table.end() ? nullptr : it->second;
}

ChannelsTable::ChannelPtr ChannelsTable::first()
{
    getOrderedKeyList();
    return _orderedKeysList.empty() ? nullptr : _table.at(_orderedKeysList.front());
}

ChannelsTable::ChannelPtr ChannelsTable::getNextChannel(ChannelPtr const& currentChanel)
{
    getOrderedKeyList();
    if (_orderedKeysList.empty())
        return nullptr;
    if (currentChanel) {
        for (std::size_t i = 0; i < _orderedKeysList.size(); ++i) {
            // Matching by number lets a channel object of another plan serve as the starting
            // point. In a plan of 56 keys the last index, 55, leads to 56 % 56 = 0, the first key.
            if (_table.at(_orderedKeysList[i])->channelNumber() == currentChanel->channelNumber())
                return _table.at(_orderedKeysList[(i + 1) % _orderedKeysList.size()]);
        }
    }
    return _table.at(_orderedKeysList.front());
}

ChannelsTable::ChannelPtr ChannelsTable::getPreviousChannel(ChannelPtr const& currentChannel)
{
    getOrderedKeyList();
    if (_orderedKeysList.empty())
        return nullptr;
    // Starting from the last channel makes the first key wrap backwards without a special case.
    ChannelPtr candidate = _table.at(_orderedKeysList.back());
    for (auto const& key : _orderedKeysList) {
        ChannelPtr const& channel = _table.at(key);
        // Compares objects, not numbers: another plan's channel of the same number does not match
        // and ends at the last channel.
        if (channel == currentChannel)
            return candidate;
        candidate = channel;
    }
    return _table.at(_orderedKeysList.back());
}

ChannelsTable::ChannelPtr ChannelsTable::next(ChannelPtr const& currentChannel)
{
    getOrderedKeyList();
    if (!currentChannel)
        return nullptr;
    for (std::size_t i = 0; i < _orderedKeysList.size(); ++i) {
        if (_table.at(_orderedKeysList[i])->channelNumber() == currentChannel->channelNumber())
            return i + 1 < _orderedKeysList.size() ? _table.at(_orderedKeysList[i + 1]) : nullptr;
    }
    return nullptr;
}

std::vector<std::string> const& ChannelsTable::getOrderedKeyList()
{
    // The map is ordered by plain character comparison: digits before letters and a key before any
    // longer key that begins with it, which puts "20A" right after "20".
    _orderedKeysList.clear();
    _orderedKeysList.reserve(_table.size());
    for (auto const& entry : _table)
        _orderedKeysList.push_back(entry.first);
    return _orderedKeysList;
}

bool ChannelsTable::add(ChannelPtr channel)
{
    char key[24];
    // An empty table gives "01". If its one channel was stored as "02" by addValue, the next key
    // is "02" too and the add is refused.
    std::snprintf(key, sizeof key, "%02zu", _table.size() + 1);
    return insert(key, std::move(channel));
}

bool ChannelsTable::addValue(ChannelPtr channel)
{
    if (!channel)
        return false;
    // The number is copied out before the pointer is moved; within one call the order of the two
    // would not be fixed.
    std::string key = channel->channelNumber();
    return insert(std::move(key), std::move(channel));
}

bool ChannelsTable::insert(std::string key, ChannelPtr channel)
{
    // Refusing missing channels here lets the navigation use stored pointers without testing them.
    if (!channel || _table.contains(key))
        return false;
    // The key is copied here first, because the next step moves it away.
    _insertionOrder.push_back(key);
    _table.emplace(std::move(key), std::move(channel));
    return true;
}

void ChannelsTable::clearTable()
{
    _table.clear();
    _insertionOrder.clear();
    _orderedKeysList.clear();
}

void ChannelsTable::addPlanChannels(std::string name, std::span<PlanChannel const> rows)
{
    // Calls this class's own name setter, not the class ChannelTypeTable.
    ChannelTypeTable(std::move(name));
    for (PlanChannel const& row : rows) {
        std::string key = row.key;
        // Each key must begin with two digits; anything after them is ignored, so "22A" gives 22
        // and 157.100 MHz.
        int n = (key[0] - '0') * 10 + (key[1] - '0');
        std::int32_t tx = transmitFrequency(n);
        std::int32_t rx = row.mode == PlanChannel::Mode::Duplex ? tx + kDuplexShift : tx;
        auto channel = std::make_shared<VHFChannel>(key, tx, rx);
        if (row.power == PlanChannel::Power::FixedLow) {
            channel->canChangePower(false);
            channel->fullPower(false);
        }
        // The insertion stays outside the assert, which vanishes in builds with NDEBUG and would
        // take the channel with it.
        bool added = insert(std::move(key), std::move(channel));
        assert(added && "a channel plan lists the same channel twice");
        (void)added;
    }
}

}
