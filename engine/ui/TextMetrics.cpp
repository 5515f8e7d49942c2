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

    struct FontFile {
        std::vector<std::uint8_t> bytes;
        stbtt_fontinfo info {};
        bool ok { false };
    };

    std::map<std::string, std::unique_ptr<FontFile>>& fontCache()
    {
        static std::map<std::string, std::unique_ptr<FontFile>> cache;
        return cache;
    }

    FontFile* loadFile(std::string const& fileName)
    {
        auto& cache = fontCache();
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
        FontFile* result = file->ok ? file.get() : nullptr;
        cache.emplace(fileName, std::move(file));
        return result;
    }

    // The face a text in `font` is drawn with: its bold sibling when asked and present, the
    // default family when the named one is missing.
    FontFile* faceFor(std::string const& font, bool bold)
    {
        std::string name = font.empty() ? kDefaultFont : font;
        if (name.size() > 4 && name.ends_with(".ttf"))
            name.resize(name.size() - 4);
        if (bold)
            if (FontFile* f = loadFile(name + "-Bold"))
                return f;
        if (FontFile* f = loadFile(name))
            return f;
        if (name != kDefaultFont)
            return faceFor(kDefaultFont, bold);
        return nullptr;
    }

    // Decodes one UTF-8 character; a broken sequence counts as one replacement character.
    char32_t nextCodepoint(std::string_view text, std::size_t& i)
    {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char c = byte(i);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1
            : (c >> 4) == 0xE                      ? 2
            : (c >> 3) == 0x1E                     ? 3
                                                   : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            ++i;
            return 0xFFFD;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = byte(i + static_cast<std::size_t>(k));
            if ((cc & 0xC0) != 0x80) {
                i += static_cast<std::size_t>(k);
                return 0xFFFD;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        return cp;
    }

    struct Piece {
        float width { 0 };
        float size { 0 };
        bool space { false };
    };

}

float TextMetrics::runWidth(std::string const& font, bool bold, float size, std::string_view text)
{
    FontFile* face = faceFor(font, bold);
    float width = 0;
    std::size_t i = 0;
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
        width += static_cast<float>(advance) * scale;
    }
    return width;
}

glm::vec2 TextMetrics::measure(std::string const& font, std::vector<TextSpan> const& spans, float width, bool wrap,
    float lineSpacing)
{
    std::vector<Piece> pieces;
    std::vector<std::size_t> breaks;
    for (auto const& span : spans) {
        std::string_view text = span.text;
        std::size_t p = 0;
        while (p < text.size()) {
            if (text[p] == '\n') {
                breaks.push_back(pieces.size());
                ++p;
                continue;
            }
            bool space = text[p] == ' ';
            std::size_t q = p;
            while (q < text.size() && text[q] != '\n' && (text[q] == ' ') == space)
                ++q;
            pieces.push_back({ runWidth(font, span.bold, span.size, text.substr(p, q - p)), span.size, space });
            p = q;
        }
    }

    float limit = wrap ? width : 1e30f;
    float baseSize = spans.empty() ? 0.0f : spans.front().size;
    std::vector<glm::vec2> lines; // width, height
    float penX = 0, lineWidth = 0, lineHeight = 0;
    std::size_t nextBreak = 0;
    auto finish = [&] {
        lines.emplace_back(lineWidth, lineHeight > 0 ? lineHeight : baseSize);
        penX = lineWidth = lineHeight = 0;
    };
    bool open = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        while (nextBreak < breaks.size() && breaks[nextBreak] == i) {
            finish();
            open = false;
            ++nextBreak;
        }
        Piece const& piece = pieces[i];
        if (!piece.space && penX > 0 && penX + piece.width > limit + 0.5f)
            finish();
        penX += piece.width;
        if (!piece.space)
            lineWidth = penX;
        lineHeight = std::max(lineHeight, piece.size);
        open = true;
    }
    while (nextBreak < breaks.size()) {
        finish();
        open = false;
        ++nextBreak;
    }
    if (open || lines.empty())
        finish();

    glm::vec2 size(0.0f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        size.x = std::max(size.x, lines[i].x);
        size.y += lines[i].y * (i + 1 < lines.size() ? lineSpacing : 1.0f);
    }
    return size;
}

void TextMetrics::clearCache() { fontCache().clear(); }

}
