#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Simulation {

// The names of an enumeration's values, in value order from 0; each enumeration of the model
// specialises it next to its declaration. The names are the texts of processor keys and documents.
template <typename E>
struct EnumNames;

// The value's name, or its number as text when it lies outside the enumeration.
template <typename E>
std::string enumName(E value)
{
    auto const& names = EnumNames<E>::names;
    auto index = static_cast<long long>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < names.size())
        return std::string(names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

// The value of that exact name, or nothing.
template <typename E>
std::optional<E> enumFromName(std::string_view name)
{
    auto const& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

}
