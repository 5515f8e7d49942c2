#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The text without the spaces, tabs and line breaks at either end.
std::string_view trimSpaces(std::string_view text);

// The whole text as a decimal int ("-12", "7"); nothing when it is empty, holds anything else (a
// sign "+", spaces, trailing letters) or is out of the range of int.
std::optional<int> parseInt(std::string_view text);

}
