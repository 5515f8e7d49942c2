#pragma once

#include "radio/model/MenuItem.h"

#include <memory>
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

private:
    std::vector<ItemPtr> _items;
};

}
