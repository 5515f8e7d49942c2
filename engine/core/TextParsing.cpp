/*
 * Locale-free text helpers: trimming by shrinking a view, strict integer parsing, and
 * percent-encoding byte by byte.
 */
#include "engine/core/TextParsing.h"

#include <charconv>
#include <system_error>

namespace Engine {

std::string_view trimSpaces(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    char const* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character it cannot use: "12px" gives 12 with
    // `stop` at the p, so comparing with `end` is what rejects it.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string percentEncode(std::string_view text, std::string_view keep)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        if (keep.find(c) != std::string_view::npos) {
            out += c;
            continue;
        }
        // A plain char may be signed, and a negative value would index before kHex. '/' (0x2F)
        // becomes %2F.
        auto const byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

}
