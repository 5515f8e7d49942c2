#pragma once

#include <string>
#include <utility>

namespace Simulation::VHF {

// One address-book entry: a station's name as shown, its MMSI and its type ("Coastal", "Group" or
// "Ship"). Properties are read with name() and written with name(value).
class MenuItem {
public:
    // No name, MMSI or type; the address-book editor fills it.
    MenuItem() = default;
    // The type follows from the MMSI: "00…" a coast station, "0…" a group, anything else a ship.
    MenuItem(std::string name, std::string mmsi);

    std::string const& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    std::string const& mmsi() const { return _mmsi; }
    void mmsi(std::string value) { _mmsi = std::move(value); }
    std::string const& type() const { return _type; }
    void type(std::string value) { _type = std::move(value); }

    // The address-book type of an MMSI, as the two-text constructor assigns it.
    static std::string typeForMMSI(std::string const& mmsi);

private:
    std::string _name;
    std::string _mmsi;
    std::string _type;
};

}
