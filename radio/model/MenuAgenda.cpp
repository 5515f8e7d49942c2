#include "radio/model/MenuAgenda.h"

#include <utility>

namespace Simulation::VHF {

void MenuAgenda::addItem(ItemPtr item)
{
    if (item)
        _items.push_back(std::move(item));
}

}
