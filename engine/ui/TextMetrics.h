#pragma once

#include "engine/ui/RichText.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Measures texts without a window, the way the desktop painter lays them out: words wrap at the
// width, lines break at line feeds, a line is as tall as its largest run, and line spacing
// stretches every line but the last. Widths come from the same font files (resources/fonts/),
// read with stb_truetype; a font that cannot be read is estimated at 0.6 of the size per
// character, which errs on the wide side. Layouts that stack texts (a lesson page) use it to
// know how tall each text will be drawn.
class TextMetrics {
public:
    // The size of the laid-out block in canvas units; `width` applies when `wrap` is set.
    static glm::vec2 measure(std::string const& font, std::vector<TextSpan> const& spans, float width, bool wrap = true,
        float lineSpacing = 1.0f);
    // The width of one run of characters (no wrapping) in the font at `size`.
    static float runWidth(std::string const& font, bool bold, float size, std::string_view text);
    // Forgets the fonts read so far.
    static void clearCache();
};

}
