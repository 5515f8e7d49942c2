#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Simulation {

// Station names are UTF-8 and may hold Spanish letters ("Martín", "Coruña"), so screens that shorten
// names count characters, never bytes, and never split a letter in two.

// The number of characters (code points) of a UTF-8 text; a stray continuation byte counts as one.
std::size_t utf8Length(std::string_view text);

// The first `count` characters of a UTF-8 text, whole.
std::string utf8Prefix(std::string_view text, std::size_t count);

}
