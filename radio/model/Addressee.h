/*
 * Pairs the identity a call is sent to with the kind of address, and gives each kind its text
 * name. The two parts are set independently, with no check that they fit together.
 */
#pragma once

#include "radio/model/EnumNames.h"

#include <string>
#include <utility>

namespace Simulation::DSCMessages::Addressees {

enum class AddresseeType {
    INDIVIDUAL = 0,
    ALLSHIPS = 1,
    GROUP = 2,
    GEOGRAPHICAREA = 3,
};

// Whom a call is for: an MMSI or a group identity, and the kind of address.
class Addressee {
public:
    // No text, INDIVIDUAL.
    Addressee() = default;
    Addressee(std::string addressee, AddresseeType type)
        : _addressee(std::move(addressee))
        , _addresseeType(type)
    {
    }

    std::string const& addressee() const { return _addressee; }
    void addressee(std::string text) { _addressee = std::move(text); }
    AddresseeType addresseeType() const { return _addresseeType; }
    void addresseeType(AddresseeType type) { _addresseeType = type; }

    // Both members are plain values, so changing the copy leaves the original alone.
    Addressee Clone() const { return *this; }

private:
    std::string _addressee;
    AddresseeType _addresseeType { AddresseeType::INDIVIDUAL };
};

}

namespace Simulation {

template <>
struct EnumNames<DSCMessages::Addressees::AddresseeType> {
    // Must stay in the order of the enumerators: the name at index 2, "GROUP", belongs to the
    // value 2.
    static constexpr std::array<std::string_view, 4> names { "INDIVIDUAL", "ALLSHIPS", "GROUP", "GEOGRAPHICAREA" };
};

}
