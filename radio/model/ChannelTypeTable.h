#pragma once

#include "radio/model/ChannelsTable.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Simulation::ChannelsTables {

// The three channel plans by name, "Int", "USA" and "CAN", each with its own channel objects. The radio
// keeps one of these and the stations of a scene share another.
class ChannelTypeTable {
public:
    ChannelTypeTable();

    // The plan of that name, or nullptr for any other name (nothing changes).
    ChannelsTable* getChannelTable(std::string_view channelType) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<ChannelsTable>>> _typesTable;
};

}
