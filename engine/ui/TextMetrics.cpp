/*
 * Measures and wraps styled text without drawing it. split cuts the spans into words and runs of
 * spaces, runWidth measures each piece with the face faceFor picks, and wrapLines groups the
 * pieces into lines, which measure turns into a size and lineTexts into strings. The font files
 * behind the widths stay in one process-wide cache, filled on first use and emptied by clearCache.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace Engine {

namespace {

    constexpr char const* kDefaultFont = "DejaVuSans";

    // info keeps a pointer into bytes, as stb_truetype does not copy the font data, so bytes must
    // live as long as info and not be changed after stbtt_InitFont.
    struct FontFile {
        std::vector<std::uint8_t> bytes;
        stbtt_fontinfo info {};
        bool ok { false };
    };

    // The entries are held by pointer, so a FontFile keeps its address when the map grows or its
    // owner is moved in. Pointers handed out by loadFile are valid until the cache is cleared.
    std::map<std::string, std::unique_ptr<FontFile>>& fontCache()
    {
        static std::map<std::string, std::unique_ptr<FontFile>> cache;
        return cache;
    }

    FontFile* loadFile(std::string const& fileName)
    {
        auto& cache = fontCache();
        // Failures are cached too, with ok left false, so a missing or unreadable font is looked
        // for once and its warning is not repeated for every run measured.
        auto it = cache.find(fileName);
        if (it != cache.end())
            return it->second->ok ? it->second.get() : nullptr;
        auto file = std::make_unique<FontFile>();
        try {
            if (Resources::exists("fonts/" + fileName + ".ttf")) {
                file->bytes = Resources::readBytes("fonts/" + fileName + ".ttf");
                file->ok = stbtt_InitFont(&file->info, file->bytes.data(), stbtt_GetFontOffsetForIndex(file->bytes.data(), 0)) != 0;
            }
        } catch (ResourceError const& e) {
            Log::warning(std::string("text metrics: ") + e.what());
        }
        // Taken before the move below, which leaves file null.
        FontFile* result = file->ok ? file.get() : nullptr;
        cache.emplace(fileName, std::move(file));
        return result;
    }

    // The face a text in `font` is drawn with: its bold sibling when asked and present, the
    // default family when the named one is missing.
    FontFile* faceFor(std::string const& font, bool bold)
    {
        // For "Sans.ttf" in bold the order tried is "Sans-Bold", "Sans", "DejaVuSans-Bold",
        // "DejaVuSans".
        std::string name = font.empty() ? kDefaultFont : font;
        if (name.size() > 4 && name.ends_with(".ttf"))
            name.resize(name.size() - 4);
        if (bold)
            if (FontFile* f = loadFile(name + "-Bold"))
                return f;
        if (FontFile* f = loadFile(name))
            return f;
        // The test ends the recursion: the second call already has the default name and returns
        // null if that is missing too, which sends runWidth to its estimate.
        if (name != kDefaultFont)
            return faceFor(kDefaultFont, bold);
        return nullptr;
    }

    // Decodes one UTF-8 character; a broken sequence counts as one replacement character.
    char32_t nextCodepoint(std::string_view text, std::size_t& i)
    {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char c = byte(i);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a character. The caller must pass i below text.size().
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1
            : (c >> 4) == 0xE                      ? 2
            : (c >> 3) == 0x1E                     ? 3
                                                   : -1;
        // A sequence cut off by the end of the text skips one byte only. i moves on in every path,
        // which is what ends the loops in runWidth.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            ++i;
            return 0xFFFD;
        }
        // Keeps the payload bits of the lead byte. For E2 82 AC, extra is 2, so 0xE2 & 0x0F gives
        // 2, and the two following bytes make it 0x82 and then 0x20AC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = byte(i + static_cast<std::size_t>(k));
            // The offending byte is not consumed, since it may start the next character.
            if ((cc & 0xC0) != 0x80) {
                i += static_cast<std::size_t>(k);
                return 0xFFFD;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        return cp;
    }

}

// Places pieces from left to right and closes a line at a feed or before a word that does not fit.
// With limit 100 and widths 60, 5 (space) and 50, the pen is at 65 when the last word comes; 115
// is too wide, so the lines are [0, 2) and [2, 3).
std::vector<std::pair<std::size_t, std::size_t>> TextMetrics::wrapLines(std::vector<Piece> const& pieces,
    std::vector<std::size_t> const& feeds, float limit)
{
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t first = 0, nextFeed = 0;
    float penX = 0;
    auto finish = [&](std::size_t end) {
        lines.emplace_back(first, end);
        first = end;
        penX = 0;
    };
    auto fedBefore = [&](std::size_t i) { return std::binary_search(feeds.begin(), feeds.end(), i); };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A loop, because consecutive line feeds carry the same piece index; each one after the
        // first closes an empty line.
        while (nextFeed < feeds.size() && feeds[nextFeed] == i) {
            finish(i);
            ++nextFeed;
        }
        Piece const& piece = pieces[i];
        // i == first is tested first, which keeps pieces[i - 1] from being read at index 0.
        bool const wordStart = !piece.space && (i == first || pieces[i - 1].space);
        // At the start of a line penX is 0, so a word wider than the limit is placed there and not
        // pushed down again and again.
        if (wordStart && penX > 0) {
            // The whole word, up to the next space or line feed, must fit.
            float word = piece.width;
            for (std::size_t j = i + 1; j < pieces.size() && !pieces[j].space && !fedBefore(j); ++j)
                word += pieces[j].width;
            // The half unit absorbs rounding in the summed widths, so a text measured at its own
            // width does not wrap.
            if (penX + word > limit + 0.5f)
                finish(i);
        }
        penX += piece.width;
    }
    // Feeds after the last piece were not met in the loop. "a\n" gives one line, "a\n\n" a second,
    // empty one.
    while (nextFeed < feeds.size()) {
        finish(pieces.size());
        ++nextFeed;
    }
    // Even a text without pieces gets one line, so callers always receive at least one range.
    if (first < pieces.size() || lines.empty())
        finish(pieces.size());
    return lines;
}

float TextMetrics::runWidth(std::string const& font, bool bold, float size, std::string_view text)
{
    FontFile* face = faceFor(font, bold);
    float width = 0;
    std::size_t i = 0;
    // Without a face each character counts as 0.6 of the size: three characters at size 20 are 36
    // wide.
    if (!face) {
        while (i < text.size()) {
            nextCodepoint(text, i);
            width += size * 0.6f;
        }
        return width;
    }
    float scale = stbtt_ScaleForPixelHeight(&face->info, size);
    while (i < text.size()) {
        char32_t cp = nextCodepoint(text, i);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(cp), &advance, &bearing);
        // Only the advances are summed; the bearing is read because the call returns it, and no
        // kerning is applied.
        width += static_cast<float>(advance) * scale;
    }
    return width;
}

namespace {

    // A text cut into the pieces its lines are made of, each with its size and its characters.
    struct Split {
        std::vector<TextMetrics::Piece> pieces;
        std::vector<float> sizes;
        std::vector<std::string_view> texts;
        std::vector<std::size_t> feeds;
    };

    Split split(std::string const& font, std::vector<TextSpan> const& spans)
    {
        Split out;
        for (auto const& span : spans) {
            std::string_view text = span.text;
            std::size_t p = 0;
            while (p < text.size()) {
                if (text[p] == '\n') {
                    // Stores the index the next piece will get, so feeds comes out ascending, as
                    // the binary search in wrapLines requires.
                    out.feeds.push_back(out.pieces.size());
                    ++p;
                    continue;
                }
                bool space = text[p] == ' ';
                std::size_t q = p;
                while (q < text.size() && text[q] != '\n' && (text[q] == ' ') == space)
                    ++q;
                out.pieces.push_back({ TextMetrics::runWidth(font, span.bold, span.size, text.substr(p, q - p)), space });
                out.sizes.push_back(span.size);
                out.texts.push_back(text.substr(p, q - p));
                p = q;
            }
        }
        return out;
    }

}

glm::vec2 TextMetrics::measure(std::string const& font, std::vector<TextSpan> const& spans, float width, bool wrap,
    float lineSpacing)
{
    Split const cut = split(font, spans);
    // With wrapping off the limit is beyond any real width, so only line feeds break.
    float limit = wrap ? width : 1e30f;
    float baseSize = spans.empty() ? 0.0f : spans.front().size;
    std::vector<glm::vec2> lines; // width (without trailing spaces), height
    for (auto const& [first, last] : wrapLines(cut.pieces, cut.feeds, limit)) {
        float penX = 0, lineWidth = 0, lineHeight = 0;
        for (std::size_t i = first; i < last; ++i) {
            penX += cut.pieces[i].width;
            // Width is taken up to the last word, so spaces hanging at the end do not widen the
            // block.
            if (!cut.pieces[i].space)
                lineWidth = penX;
            lineHeight = std::max(lineHeight, cut.sizes[i]);
        }
        // An empty line has no run to take its height from and uses the first span's size.
        lines.emplace_back(lineWidth, lineHeight > 0 ? lineHeight : baseSize);
    }

    glm::vec2 size(0.0f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        size.x = std::max(size.x, lines[i].x);
        // Two lines of size 20 at spacing 1.5 give 20 * 1.5 + 20 = 50.
        size.y += lines[i].y * (i + 1 < lines.size() ? lineSpacing : 1.0f);
    }
    return size;
}

std::vector<std::string> TextMetrics::lineTexts(std::string const& font, std::vector<TextSpan> const& spans, float width)
{
    Split const cut = split(font, spans);
    std::vector<std::string> lines;
    for (auto const& [first, last] : wrapLines(cut.pieces, cut.feeds, width)) {
        std::string line;
        for (std::size_t i = first; i < last; ++i)
            line += cut.texts[i];
        lines.push_back(std::move(line));
    }
    return lines;
}

void TextMetrics::clearCache() { fontCache().clear(); }

}
