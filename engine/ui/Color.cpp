/*
 * Reads a hex colour strictly: a wrong length, a missing '#' or a bad digit gives nothing.
 */
#include "engine/ui/Color.h"

namespace Engine {

namespace {
    int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
}

std::optional<Color> parseHexColor(std::string_view text)
{
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    int parts[4] = { 0, 0, 0, 255 };
    // Each step reads the pair after i, which the length check keeps in bounds: "#FF8000" gives
    // 255, 128, 0, and alpha stays 255.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = hexDigit(text[i + 1]);
        int lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        parts[i / 2] = hi * 16 + lo;
    }
    return colorFromRgba8(parts[0], parts[1], parts[2], parts[3]);
}

}
