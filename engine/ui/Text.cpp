/*
 * Reports a text's properties and turns its string into styled runs, through parseRichText when
 * rich text is on.
 */
#include "engine/ui/Text.h"

namespace Engine {

void Text::describe(Description& out) const
{
    out.emplace_back("text", text);
    out.emplace_back("font", font);
    out.emplace_back("fontSize", std::to_string(fontSize));
    describeGraphic(out);
}

std::vector<TextSpan> Text::spans() const
{
    if (richText)
        return parseRichText(text, color, fontSize);
    // An empty plain text gives no run, not a run without characters.
    if (text.empty())
        return {};
    TextSpan s;
    s.text = text;
    s.color = color;
    s.size = fontSize;
    return { s };
}

std::string Text::visibleText() const { return richText ? plainText(spans()) : text; }

}
