// Where a text's lines break: only at spaces, so that the parts of a word that changes style
// (a bold word and the punctuation after it) never part at the end of a line.

#include "engine/ui/TextMetrics.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Engine::TextMetrics;

namespace {

using Lines = std::vector<std::pair<std::size_t, std::size_t>>;

// A word of `w` units, a run of spaces of `w` units.
TextMetrics::Piece word(float w) { return { w, false }; }
TextMetrics::Piece gap(float w) { return { w, true }; }

}

TEST(TextMetrics, LinesBreakOnlyWhereASpaceAllows)
{
    struct Case {
        char const* what;
        std::vector<TextMetrics::Piece> pieces;
        std::vector<std::size_t> feeds;
        float limit;
        Lines lines;
    } const cases[] = {
        { "a bold word and its semicolon move to the next line together", { word(50), gap(10), word(30), word(5) }, {}, 90, { { 0, 2 }, { 2, 4 } } },
        { "a word that fits stays, however many styles it has", { word(20), gap(10), word(30), word(5), word(5) }, {}, 90, { { 0, 5 } } },
        { "a word wider than the line stands alone", { word(120) }, {}, 90, { { 0, 1 } } },
        { "a styled word wider than the line stands alone, its parts together", { word(10), gap(5), word(80), word(20) }, {}, 90, { { 0, 2 }, { 2, 4 } } },
        { "spaces hang past the edge and never open a line", { word(45), gap(50), word(40) }, {}, 90, { { 0, 2 }, { 2, 3 } } },
        { "a line feed parts two runs with no space between them", { word(10), word(10) }, { 1 }, 90, { { 0, 1 }, { 1, 2 } } },
        { "after a line feed a word may break again", { word(60), word(20), gap(5), word(20) }, { 1 }, 40, { { 0, 1 }, { 1, 3 }, { 3, 4 } } },
        { "line feeds in a row make empty lines; a last one adds none", { word(10) }, { 1, 1 }, 90, { { 0, 1 }, { 1, 1 } } },
        { "an empty text is one empty line", {}, {}, 90, { { 0, 0 } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextMetrics::wrapLines(c.pieces, c.feeds, c.limit), c.lines);
    }
}

TEST(TextMetrics, NoLineStartsWithThePunctuationAfterAStyledWord)
{
    // The words are measured from the shipped fonts (or estimated when they cannot be read):
    // at every width from narrow to wide, bold, coloured and sized words keep what follows them.
    char const* const texts[] = {
        "Una estación costera acusa recibo de la alerta <b>por LSD</b>; así se detienen las repeticiones.",
        "A coast station acknowledges the alert <b>by DSC</b>; this stops the automatic repeats.",
        "Channel <color=#FF0000>16</color>, <size=30>MAYDAY</size>: listen first (<b>always</b>).",
        "«<b>CANCELO MI ALERTA DE SOCORRO</b>», dice; ¿y después? <b>CORTO</b>.",
    };
    for (char const* text : texts) {
        auto const spans = Engine::parseRichText(text, Engine::Colors::white, 22.0f);
        for (float width = 60.0f; width <= 900.0f; width += 7.0f) {
            auto const lines = TextMetrics::lineTexts({}, spans, width);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                ASSERT_FALSE(lines[i].empty()) << text;
                for (std::string_view mark : { ",", ";", ":", ".", ")", "»", "?", "!" })
                    EXPECT_FALSE(lines[i].starts_with(mark))
                        << "at width " << width << " a line reads \"" << lines[i] << "\" after \"" << lines[i - 1] << "\"";
            }
        }
    }
}
