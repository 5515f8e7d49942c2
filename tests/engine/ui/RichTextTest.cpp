#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

Color const kBase { 1, 1, 1, 1 };
Color const kRed { 1, 0, 0, 1 };
Color const kGreen { 0, 1, 0, 1 };

TextSpan span(std::string text, bool bold = false, Color color = kBase, float size = 14)
{
    return { std::move(text), bold, color, size };
}

struct Case {
    char const* markup;
    std::vector<TextSpan> expected;
};

}

TEST(RichText, SplitsMarkupIntoStyledSpans)
{
    Case const cases[] = {
        { "plain", { span("plain") } },
        { "", {} },
        { "a<b>b</b>c", { span("a"), span("b", true), span("c") } },
        { "<color=#FF0000>red</color> rest", { span("red", false, kRed), span(" rest") } },
        { "<color=#ff000080>half</color>", { span("half", false, { 1, 0, 0, 128.0f / 255.0f }) } },
        { "<size=20>big</size>", { span("big", false, kBase, 20) } },
        { "<b><color=#00FF00>x</color>y</b>", { span("x", true, kGreen), span("y", true) } },
        { "<b>open to the end", { span("open to the end", true) } },
        { "<b></b>", {} },
        { "two\nlines", { span("two\nlines") } },
        // Not understood: kept as the characters they are.
        { "<i>x</i>", { span("<i>x</i>") } },
        { "<color=red>x</color>", { span("<color=red>x</color>") } },
        { "<size=-3>x", { span("<size=-3>x") } },
        { "</b>x", { span("</b>x") } },
        { "a < b", { span("a < b") } },
        { "x <b", { span("x <b") } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(parseRichText(c.markup, kBase, 14), c.expected);
    }
}

TEST(RichText, TextShowsItsStringWithoutMarkupOnlyWhenRich)
{
    Text text;
    text.text = "<b>CH</b> 16";
    text.color = kRed;
    text.fontSize = 30;
    EXPECT_EQ(text.visibleText(), "CH 16");
    ASSERT_EQ(text.spans().size(), 2u);
    EXPECT_EQ(text.spans()[0], span("CH", true, kRed, 30));
    text.richText = false;
    EXPECT_EQ(text.visibleText(), "<b>CH</b> 16");
    EXPECT_EQ(text.spans(), std::vector<TextSpan> { span("<b>CH</b> 16", false, kRed, 30) });
}
