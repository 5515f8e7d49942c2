/*
 * Appends address-book entries and finds names by linear scan.
 */
#include "radio/model/MenuAgenda.h"

#include <utility>

namespace Simulation::VHF {

void MenuAgenda::addItem(ItemPtr item)
{
    if (item)
        _items.push_back(std::move(item));
}

std::string MenuAgenda::nameOf(std::vector<ItemPtr> const& items, std::string const& mmsi)
{
    // Callers can edit the list directly, so null entries are skipped here too.
    for (auto const& item : items)
        if (item && item->mmsi() == mmsi)
            return item->name();
    return {};
}

}
