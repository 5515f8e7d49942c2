#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace Engine {

// A colour as four floats 0..1: r, g, b, a (glm's vec4 also reads as .r .g .b .a). It is the same
// type scene files write as a colour, so a field of this type registers as one.
using Color = glm::vec4;

namespace Colors {
    inline constexpr Color white { 1.0f, 1.0f, 1.0f, 1.0f };
    inline constexpr Color black { 0.0f, 0.0f, 0.0f, 1.0f };
    inline constexpr Color clear { 0.0f, 0.0f, 0.0f, 0.0f };
}

// A colour from 8-bit components, as the radio's panels and the timer bar give theirs.
constexpr Color colorFromRgba8(int r, int g, int b, int a = 255)
{
    return Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
        static_cast<float>(a) / 255.0f);
}

// "#RRGGBB" or "#RRGGBBAA" (the '#' is required, hex digits in either case); nothing otherwise.
std::optional<Color> parseHexColor(std::string_view text);

}
