#pragma once

#include "engine/ui/RichText.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <utility>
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
    // One piece of a laid-out text: a word, the part of a word in one style, or a run of spaces.
    struct Piece {
        float width { 0 };
        bool space { false };
    };
    // The lines of a text as [first, last) piece ranges, the one breaking rule the painter shares:
    // a line feed stands before the pieces listed in `feeds` (ascending); a word that would cross
    // `limit` starts the next line; spaces never do (they hang past the edge). Only a space opens
    // a break: the parts of a word that changes style ("<b>LSD</b>;") stay on one line together,
    // and a word wider than the whole line stands alone.
    static std::vector<std::pair<std::size_t, std::size_t>> wrapLines(std::vector<Piece> const& pieces,
        std::vector<std::size_t> const& feeds, float limit);

    // The size of the laid-out block in canvas units; `width` applies when `wrap` is set.
    static glm::vec2 measure(std::string const& font, std::vector<TextSpan> const& spans, float width, bool wrap = true,
        float lineSpacing = 1.0f);
    // The lines `spans` wrap to at `width`, each as its characters (trailing spaces kept).
    static std::vector<std::string> lineTexts(std::string const& font, std::vector<TextSpan> const& spans, float width);
    // The width of one run of characters (no wrapping) in the font at `size`.
    static float runWidth(std::string const& font, bool bold, float size, std::string_view text);
    // Forgets the fonts read so far.
    static void clearCache();
};

}
