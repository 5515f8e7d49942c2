#pragma once

#include "radio/model/MenuItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation::VHF {

// The radio's address book: entries in the order added, duplicates kept, never sorted.
class MenuAgenda {
public:
    // Shared, not copied: the call composer, the address-book screens and scenario actions hold and
    // change the very entries of the book.
    using ItemPtr = std::shared_ptr<MenuItem>;

    MenuAgenda() = default;

    // Appends; a missing entry is ignored.
    void addItem(ItemPtr item);
    // The book's own list; callers read, filter, change and delete entries in place.
    std::vector<ItemPtr>& getAgenda() { return _items; }
    std::vector<ItemPtr> const& getAgenda() const { return _items; }

    // The name of the first entry of `items` with that MMSI; empty when there is none. The radio's
    // DSC part, the call rules and the log screens each name this look-up after their own duty.
    static std::string nameOf(std::vector<ItemPtr> const& items, std::string const& mmsi);

private:
    std::vector<ItemPtr> _items;
};

}
