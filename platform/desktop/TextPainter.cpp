#include "platform/desktop/TextPainter.h"

#include "platform/desktop/FontLibrary.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace Desktop {

namespace {

    unsigned toColor(glm::vec4 c)
    {
        auto channel = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    }

    float ascentOf(ImFont const* face, float pixels) { return face ? face->Ascent * pixels / face->FontSize : pixels * 0.8f; }

}

TextPainter::TextPainter(FontLibrary& fonts)
    : m_fonts(fonts)
{
}

void TextPainter::layout(std::string const& font, std::vector<Engine::TextSpan> const& spans, Box const& box)
{
    m_pieces.clear();
    m_fits.clear();
    m_lines.clear();
    // Words, runs of spaces and line feeds, each in its span's face.
    std::vector<std::size_t> breaks; // piece indices before which a line feed stands
    for (auto const& span : spans) {
        Piece style;
        style.pixels = std::max(1.0f, span.size * box.scale);
        style.face = m_fonts.face(font, span.bold, style.pixels, style.syntheticBold, span.text);
        style.color = toColor(span.color);
        char const* p = span.text.data();
        char const* end = p + span.text.size();
        while (p < end) {
            if (*p == '\n') {
                breaks.push_back(m_pieces.size());
                ++p;
                continue;
            }
            bool space = *p == ' ';
            char const* q = p;
            while (q < end && *q != '\n' && (*q == ' ') == space)
                ++q;
            Piece piece = style;
            piece.begin = p;
            piece.end = q;
            float const width = piece.face ? piece.face->CalcTextSizeA(piece.pixels, FLT_MAX, 0.0f, p, q).x : 0.0f;
            m_pieces.push_back(piece);
            m_fits.push_back({ width, space });
            p = q;
        }
    }

    float limit = box.wrap ? box.size.x : FLT_MAX;
    float baseSize = spans.empty() ? 0.0f : spans.front().size * box.scale;
    // The engine's breaking rule, so that a measured page and the painted one agree: a word that
    // would cross the right edge starts the next line, and a word whose parts change style (a
    // bold word and the comma after it) moves whole.
    for (auto const& [first, last] : Engine::TextMetrics::wrapLines(m_fits, breaks, limit)) {
        Line line;
        line.first = first;
        line.last = last;
        float x = 0;
        for (std::size_t i = first; i < last; ++i) {
            Piece const& piece = m_pieces[i];
            x += m_fits[i].width;
            if (!m_fits[i].space)
                line.width = x;
            line.height = std::max(line.height, piece.pixels);
            line.ascent = std::max(line.ascent, ascentOf(piece.face, piece.pixels));
        }
        if (line.height <= 0) {
            line.height = baseSize;
            line.ascent = baseSize * 0.8f;
        }
        m_lines.push_back(line);
    }
}

glm::vec2 TextPainter::measure(std::string const& font, std::vector<Engine::TextSpan> const& spans, Box const& box)
{
    layout(font, spans, box);
    glm::vec2 size(0.0f);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        size.x = std::max(size.x, m_lines[i].width);
        size.y += m_lines[i].height * (i + 1 < m_lines.size() ? box.lineSpacing : 1.0f);
    }
    return size;
}

void TextPainter::paint(ImDrawList& list, std::string const& font, std::vector<Engine::TextSpan> const& spans, Box const& box)
{
    if (spans.empty())
        return;
    glm::vec2 block = measure(font, spans, box);
    float h = Engine::horizontalFraction(box.alignment);
    float v = Engine::verticalFraction(box.alignment);
    float y = box.topLeft.y + (box.size.y - block.y) * (1.0f - v);
    for (auto const& line : m_lines) {
        float x = box.topLeft.x + (box.size.x - line.width) * h;
        for (std::size_t i = line.first; i < line.last; ++i) {
            Piece const& piece = m_pieces[i];
            if (!m_fits[i].space && piece.face) {
                // Runs of different sizes share the line's baseline.
                float top = y + line.ascent - ascentOf(piece.face, piece.pixels);
                ImVec2 at(x, top);
                list.AddText(piece.face, piece.pixels, at, piece.color, piece.begin, piece.end);
                if (piece.syntheticBold) {
                    // No bold face in this family: a second pass a hair to the right thickens the strokes.
                    float shift = std::max(1.0f, piece.pixels / 24.0f);
                    list.AddText(piece.face, piece.pixels, ImVec2(x + shift, top), piece.color, piece.begin, piece.end);
                }
            }
            x += m_fits[i].width;
        }
        y += line.height * box.lineSpacing;
    }
}

}
