#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

struct ImDrawList;
struct ImFont;

namespace Desktop {

class FontLibrary;

// Lays out and paints the runs of one text in a box of window pixels: words wrap at the box's
// width (when asked), lines break at line feeds, runs of several sizes share a baseline, and the
// block sits in the box by its alignment. Lines that do not fit below the box still draw, as
// labels do when a translation runs long.
class TextPainter {
public:
    struct Box {
        glm::vec2 topLeft { 0.0f };
        glm::vec2 size { 0.0f };
        Engine::Alignment alignment { Engine::Alignment::UpperLeft };
        bool wrap { true };
        float lineSpacing { 1.0f };
        // Window pixels per canvas unit: span sizes are in canvas units.
        float scale { 1.0f };
    };

    explicit TextPainter(FontLibrary& fonts);

    void paint(ImDrawList& list, std::string const& font, std::vector<Engine::TextSpan> const& spans, Box const& box);

    // The laid-out block's size in pixels, for tests and the benchmark's checks.
    glm::vec2 measure(std::string const& font, std::vector<Engine::TextSpan> const& spans, Box const& box);

private:
    struct Piece {
        ImFont* face { nullptr };
        float pixels { 0 };
        bool syntheticBold { false };
        unsigned color { 0 };
        char const* begin { nullptr };
        char const* end { nullptr };
    };
    struct Line {
        std::size_t first { 0 };
        std::size_t last { 0 }; // one past the end
        float width { 0 }; // without trailing spaces
        float height { 0 };
        float ascent { 0 };
    };
    void layout(std::string const& font, std::vector<Engine::TextSpan> const& spans, Box const& box);

    FontLibrary& m_fonts;
    std::vector<Piece> m_pieces;
    // Each piece's width and whether it is spaces, as the engine's line breaking reads them.
    std::vector<Engine::TextMetrics::Piece> m_fits;
    std::vector<Line> m_lines;
};

}
