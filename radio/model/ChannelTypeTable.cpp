/*
 * Creates the three channel plans up front and finds them by name with a linear search.
 */
#include "radio/model/ChannelTypeTable.h"

#include "radio/model/ChannelsTableCAN.h"
#include "radio/model/ChannelsTableINT.h"
#include "radio/model/ChannelsTableUSA.h"

namespace Simulation::ChannelsTables {

ChannelTypeTable::ChannelTypeTable()
{
    _typesTable.emplace_back("Int", std::make_unique<ChannelsTableINT>());
    _typesTable.emplace_back("USA", std::make_unique<ChannelsTableUSA>());
    _typesTable.emplace_back("CAN", std::make_unique<ChannelsTableCAN>());
}

ChannelsTable* ChannelTypeTable::getChannelTable(std::string_view channelType) const
{
    // The match is exact, so "INT" does not find "Int". The returned plan stays owned by this
    // object and dies with it.
    for (auto const& [name, table] : _typesTable) {
        if (name == channelType)
            return table.get();
    }
    return nullptr;
}

}
