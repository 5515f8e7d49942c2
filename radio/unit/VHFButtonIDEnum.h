#pragma once

#include <array>
#include <string_view>

namespace Simulation::VHF {

// The keys of the radio panel.
enum class VHFButtonIDEnum {
    POWERONOFF = 0,
    DISTRESS = 1,
    DIMM = 2,
    TAG = 3,
    HILO = 4,
    UIC = 5,
    UP = 6,
    DOWN = 7,
    SCAN = 8,
    CH16 = 9,
    DW = 10,
    DSCMENU = 11,
    CLR = 12,
    ENT = 13,
    PTT = 14,
};

inline constexpr std::array<std::string_view, 15> kVHFButtonNames { "POWERONOFF", "DISTRESS", "DIMM", "TAG", "HILO", "UIC", "UP",
    "DOWN", "SCAN", "CH16", "DW", "DSCMENU", "CLR", "ENT", "PTT" };

// The key's enumeration name ("POWERONOFF"); the panel's key objects are named "Key" + this name.
constexpr std::string_view buttonName(VHFButtonIDEnum id)
{
    auto index = static_cast<std::size_t>(id);
    return index < kVHFButtonNames.size() ? kVHFButtonNames[index] : std::string_view {};
}

}
