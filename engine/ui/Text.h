#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace Engine {

// A text drawn in its rectangle: the font by resource name, the size in canvas units, the colour
// (of the Graphic), the alignment and whether long lines wrap at the rectangle's width. With rich
// text on, the string may carry the markup of parseRichText; the spans say how to draw it.
class Text final : public Graphic {
public:
    std::string typeName() const override { return "Text"; }
    void describe(Description& out) const override;

    std::string text;
    std::string font;
    float fontSize { 14.0f };
    Alignment alignment { Alignment::UpperLeft };
    bool wrap { true };
    bool richText { true };
    float lineSpacing { 1.0f };

    void setText(std::string value) { text = std::move(value); }
    // The runs to draw, in order; plain text gives one run in the text's own style.
    std::vector<TextSpan> spans() const;
    // What the reader sees: the text without its markup.
    std::string visibleText() const;
};

}
