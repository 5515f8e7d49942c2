#pragma once

#include "engine/ui/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A run of text drawn in one style.
struct TextSpan {
    std::string text; // may hold line breaks
    bool bold { false };
    Color color { Colors::white };
    float size { 14.0f };
    bool operator==(TextSpan const&) const = default;
};

// Splits marked-up text into spans. Understood: <b>…</b>, <color=#RRGGBB>…</color> (also
// #RRGGBBAA), <size=N>…</size> (N in points, above 0); they nest. Anything else that looks like
// a tag, a closing tag without its opening one, or a malformed value is kept as literal text, so
// a trainee never loses characters of a label; a tag left open runs to the end. Neighbouring runs
// of the same style are merged; empty runs are dropped.
std::vector<TextSpan> parseRichText(std::string_view text, Color baseColor, float baseSize);

// The characters the spans show, without the markup.
std::string plainText(std::vector<TextSpan> const& spans);

}
