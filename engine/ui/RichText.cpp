/*
 * Splits marked-up text into styled runs in one pass from left to right. Characters gather in a
 * pending buffer while a stack holds the open tags. An accepted tag first flushes the buffer under
 * the style the stack describes and only then changes the stack; the other order would give
 * earlier text the new style.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace Engine {

namespace {

    enum class TagKind { Bold,
        Color,
        Size };

    struct Style {
        TagKind kind;
        Color color;
        float size;
    };

    std::optional<float> parseSize(std::string_view v)
    {
        float value = 0.0f;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        // The whole value must be consumed, so "12px" is refused. The negated test also refuses
        // not-a-number, which from_chars can produce and which would pass a plain `value <= 0`
        // check.
        if (ec != std::errc() || end != v.data() + v.size() || !(value > 0.0f) || value > 1000.0f)
            return std::nullopt;
        return value;
    }

}

std::vector<TextSpan> parseRichText(std::string_view text, Color baseColor, float baseSize)
{
    std::vector<TextSpan> spans;
    std::vector<Style> stack;
    std::string pending;

    auto current = [&]() {
        TextSpan s;
        s.color = baseColor;
        s.size = baseSize;
        // Runs from the outermost tag to the innermost, so the innermost colour or size wins:
        // inside size 20 then size 30, text gets 30.
        for (auto const& st : stack) {
            if (st.kind == TagKind::Bold)
                s.bold = true;
            else if (st.kind == TagKind::Color)
                s.color = st.color;
            else
                s.size = st.size;
        }
        return s;
    };
    auto flush = [&]() {
        if (pending.empty())
            return;
        TextSpan s = current();
        s.text = std::move(pending);
        pending.clear();
        // Tags around nothing leave no trace: "a<b></b>c" flushes "a" and later "c" in equal
        // styles, giving one span "ac".
        if (!spans.empty() && spans.back().bold == s.bold && spans.back().color == s.color && spans.back().size == s.size)
            spans.back().text += s.text;
        else
            spans.push_back(std::move(s));
    };
    // Closes the innermost open tag of this kind; tags opened inside it close with it.
    auto close = [&](TagKind kind) {
        for (std::size_t i = stack.size(); i-- > 0;)
            if (stack[i].kind == kind) {
                flush();
                // Drops the matched tag and those above it. After "<b><size=20>x</b>" the stack is
                // empty, so a later "</size>" finds no match and stays as text.
                stack.resize(i);
                return true;
            }
        return false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        std::size_t end = text.find('>', i);
        if (end == std::string_view::npos) {
            pending += text.substr(i);
            break;
        }
        std::string_view tag = text.substr(i + 1, end - i - 1);
        bool understood = false;
        if (tag == "b") {
            flush();
            stack.push_back({ TagKind::Bold, {}, 0.0f });
            understood = true;
        } else if (tag == "/b") {
            understood = close(TagKind::Bold);
        } else if (tag == "/color") {
            understood = close(TagKind::Color);
        } else if (tag == "/size") {
            understood = close(TagKind::Size);
        } else if (tag.starts_with("color=")) {
            if (auto c = parseHexColor(tag.substr(6))) {
                flush();
                stack.push_back({ TagKind::Color, *c, 0.0f });
                understood = true;
            }
        } else if (tag.starts_with("size=")) {
            if (auto s = parseSize(tag.substr(5))) {
                flush();
                stack.push_back({ TagKind::Size, {}, *s });
                understood = true;
            }
        }
        if (understood) {
            i = end + 1;
        } else {
            // Only the '<' becomes text and scanning resumes right after it, so a real tag inside
            // the rejected stretch is still found, as the "<b>" in "1 < 2 <b>".
            pending += '<';
            ++i;
        }
    }
    flush();
    return spans;
}

std::string plainText(std::vector<TextSpan> const& spans)
{
    std::string out;
    for (auto const& s : spans)
        out += s.text;
    return out;
}

}
