#include "radio/model/MenuItem.h"

#include "radio/model/Constants.h"

#include <utility>

namespace Simulation::VHF {

MenuItem::MenuItem(std::string name, std::string mmsi)
    : _name(std::move(name))
    , _mmsi(std::move(mmsi))
    , _type(typeForMMSI(_mmsi))
{
}

std::string MenuItem::typeForMMSI(std::string const& mmsi)
{
    // Coast station identities begin with two zeros and group identities with one, so the longer
    // prefix is tested first.
    if (mmsi.starts_with("00"))
        return std::string(Constants::ITEM_TYPE_COAST);
    if (mmsi.starts_with("0"))
        return std::string(Constants::ITEM_TYPE_GROUP);
    return std::string(Constants::ITEM_TYPE_SHIP);
}

}
