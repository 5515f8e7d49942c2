#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The text without the spaces, tabs and line breaks at either end.
std::string_view trimSpaces(std::string_view text);

// The whole text as a decimal int ("-12", "7"); nothing when it is empty, holds anything else (a
// sign "+", spaces, trailing letters) or is out of the range of int.
std::optional<int> parseInt(std::string_view text);

// The bytes a URL carries as they are anywhere (RFC 3986's unreserved characters).
inline constexpr std::string_view kUrlUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// The text with every byte that is not one of `keep` written as %XX (upper-case hex digits), the
// same whatever the locale.
std::string percentEncode(std::string_view text, std::string_view keep = kUrlUnreserved);

}
