#pragma once

#include "radio/model/VHFChannel.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Simulation::ChannelsTables {

// One row of a channel plan as the plan lists it. The frequencies follow from the number by the rule
// all three plans share; a duplex channel receives 4.6 MHz above its transmit frequency.
struct PlanChannel {
    enum class Mode {
        Simplex,
        Duplex,
    };
    enum class Power {
        Selectable,
        FixedLow,
    };

    char const* key;
    Mode mode { Mode::Simplex };
    Power power { Power::Selectable };
};

// One channel plan: the channels keyed by their number text, stepped through in sorted key order
// ("20", "20A", "21A"), plus the plan's own DSC channel "70" and placeholder "none", which lie outside
// the table and its navigation.
class ChannelsTable {
public:
    // Shared, not copied: DSC messages, tagged lists and scenario conditions hold the plan's very channel
    // objects and compare them by identity, and a power change must stay on the plan's channel.
    using ChannelPtr = std::shared_ptr<VHFChannel>;
    // Ordered by key, which is the plan's navigation order.
    using Table = std::map<std::string, ChannelPtr, std::less<>>;

    ChannelsTable();
    virtual ~ChannelsTable() = default;
    ChannelsTable(ChannelsTable const&) = delete;
    ChannelsTable& operator=(ChannelsTable const&) = delete;

    // The channel stored under that key, or nothing (also for "70" and "none").
    ChannelPtr getChannel(std::string_view channel) const;
    // The plan's "70", 156.525 MHz simplex, full power.
    ChannelPtr getDSCChannel() const { return _DSCChannel; }
    // The plan's "none", 0 Hz: stands for no channel.
    ChannelPtr getNoneChannel() const { return _noneChannel; }
    ChannelPtr noneChanel() const { return _noneChannel; }
    // The plan's name, "Int", "USA" or "CAN"; empty for a plain table.
    std::string const& ChannelTypeTable() const { return _channelType; }
    void ChannelTypeTable(std::string name) { _channelType = std::move(name); }

    // The channel of the first key, or nothing for an empty table.
    ChannelPtr first();
    // The channel after the one with the same number as currentChanel; after the last key, the first.
    // From a channel the plan does not hold (such as "none"), the first channel.
    ChannelPtr getNextChannel(ChannelPtr const& currentChanel);
    // The channel before the very object currentChannel; before the first key, the last. From a channel
    // object the plan does not hold, the last channel.
    ChannelPtr getPreviousChannel(ChannelPtr const& currentChannel);
    // Like getNextChannel but without wrapping: after the last key (or from a foreign channel), nothing.
    ChannelPtr next(ChannelPtr const& currentChannel);

    // The keys in navigation order (rebuilt on every call).
    std::vector<std::string> const& getOrderedKeyList();
    // The keys in the order the channels were added.
    std::vector<std::string> keys() const { return _insertionOrder; }
    std::size_t size() const { return _table.size(); }

    // Stores the channel under size() + 1 as two digits ("01", "02", ...). False, and the table unchanged,
    // when that key is taken or the channel is missing.
    [[nodiscard]] bool add(ChannelPtr channel);
    // Stores the channel under its own number. False, and the table unchanged, when that key is taken or
    // the channel is missing.
    [[nodiscard]] bool addValue(ChannelPtr channel);
    // The table itself; callers read it directly.
    Table const& getTable() const { return _table; }
    // Removes every channel of the table; "70" and "none" stay.
    void clearTable();

protected:
    // Used by the plans: names the plan and adds its rows in order, each by the shared frequency rule.
    void addPlanChannels(std::string name, std::span<PlanChannel const> rows);

private:
    bool insert(std::string key, ChannelPtr channel);

    std::vector<std::string> _orderedKeysList;
    std::string _channelType;
    Table _table;
    std::vector<std::string> _insertionOrder;
    ChannelPtr _DSCChannel;
    ChannelPtr _noneChannel;
};

}
