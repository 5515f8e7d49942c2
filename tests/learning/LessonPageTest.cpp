// Lesson page documents: what they may hold, how a broken one is reported, and how a page is laid
// out as tall as its texts are drawn.

#include "learning/LessonPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

namespace {

std::string page(std::string const& body) { return "<?xml version=\"1.0\"?>\n<LessonPage>\n" + body + "\n</LessonPage>\n"; }

// `levels` of `open` inside one another around a word.
std::string nested(std::string const& open, std::string const& close, int levels)
{
    // With two tags in `open`, one level adds two elements: 8 levels of bold plus colour make 16.
    // `close` must list its tags in the reverse order of `open`, or the result is not well-formed.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += "deep";
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

}

TEST(LessonPage, ReadsBlocksAndTurnsInlineMarkupIntoRichText)
{
    // The paragraph is broken over lines and padded on purpose: runs of white space must shrink to
    // one space, while <br/> becomes a real line break. The comment between the items must leave
    // no trace in the list.
    auto p = LessonPage::parse(page(R"(<Title>Channel 16</Title>
  <Paragraph>Keep   a <b>continuous</b>
     watch on <color value="#FF0000">16</color>.<br/>Always.</Paragraph>
  <Bullets><Item>One</Item><!-- a note --><Item>Two</Item></Bullets>
  <Table widths="100 200"><Row><Cell>A</Cell><Cell></Cell></Row></Table>
  <Image sprite="Lessons/Images/RadioPanel" width="600" height="240" caption="The radio"/>
  <Note>Listen first.</Note>)"),
        "test.xml");
    // A fatal check, because the lines below index up to block 5 and would read past the end of a
    // shorter page.
    ASSERT_EQ(p.blocks.size(), 6u);
    EXPECT_EQ(p.blocks[0].kind, LessonBlock::Kind::Title);
    EXPECT_EQ(p.blocks[1].text, "Keep a <b>continuous</b> watch on <color=#FF0000>16</color>.\nAlways.");
    EXPECT_EQ(p.blocks[2].items, (std::vector<std::string> { "One", "Two" }));
    // The empty cell must survive as an empty string; dropping it would leave the row with one
    // cell for two columns.
    EXPECT_EQ(p.blocks[3].rows.front(), (std::vector<std::string> { "A", "" }));
    EXPECT_EQ(p.blocks[4].size, glm::vec2(600.0f, 240.0f));
    EXPECT_EQ(p.blocks[5].kind, LessonBlock::Kind::Note);

    // Sixteen levels of <b> and <color> inside one another are read.
    auto deep = LessonPage::parse(page("<Paragraph>" + nested("<b><color value=\"#00FF00\">", "</color></b>", 8) + "</Paragraph>"), "test.xml");
    // The same helper builds the expected text, with the colour tag in its rich text form. Sixteen
    // is the deepest nesting accepted; the next test has 17 refused.
    EXPECT_EQ(deep.blocks[0].text, nested("<b><color=#00FF00>", "</color></b>", 8));
}

TEST(LessonPage, ABrokenDocumentIsRefusedWithItsFileAndLine)
{
    struct Case {
        char const* what;
        std::string xml;
        // Looked for as a part of the error text, so a case may leave out the file and line when
        // these are not its point.
        char const* message;
    } const cases[] = {
        { "not XML", page("<Title>open"), "test.xml:" },
        { "another root", "<Page><Title>x</Title></Page>", "test.xml:1: the root element is <LessonPage>" },
        { "no blocks", page(""), "the page has no blocks" },
        { "unknown block", page("<Title>x</Title>\n<Video src=\"a\"/>"), "test.xml:4: unknown block <Video>" },
        { "unknown attribute", page("<Paragraph style=\"big\">x</Paragraph>"), "<Paragraph> has no attribute 'style'" },
        { "unknown inline element", page("<Paragraph>a <i>b</i></Paragraph>"), "<i> is not allowed inside text" },
        { "bad colour", page("<Paragraph><color value=\"red\">a</color></Paragraph>"), "<color> needs value=\"#RRGGBB\"" },
        { "empty paragraph", page("<Paragraph>  </Paragraph>"), "<Paragraph> is empty" },
        { "row of the wrong width", page("<Table widths=\"1 2\"><Row><Cell>a</Cell></Row></Table>"), "a row has 1 cells for 2 columns" },
        { "image without size", page("<Image sprite=\"a\"/>"), "<Image> needs a positive number in width" },
        // Told at its own line, as any other fault.
        { "DOCTYPE", "<?xml version=\"1.0\"?>\n\n<!DOCTYPE x [<!ENTITY e \"boom\">]><LessonPage><Title>&e;</Title></LessonPage>",
            "test.xml:3: DOCTYPE declarations are not allowed" },
        // A hundred thousand levels would exhaust the reader's stack; the page is refused at the first level too many.
        { "bold nested too deep", page("<Title>x</Title>\n<Paragraph>" + nested("<b>", "</b>", 100'000) + "</Paragraph>"),
            "test.xml:4: <b> and <color> are nested more than 16 deep in a text" },
        { "colour nested too deep", page("<Note>" + nested("<color value=\"#FF0000\">", "</color>", 17) + "</Note>"), "test.xml:3: <b> and <color> are nested more than 16 deep" },
        // Well-formed XML only, as any XML tool reads it.
        { "two hyphens in a comment", "<!-- see -- below -->\n" + page("<Title>x</Title>"), "test.xml:1: not well-formed XML: two hyphens (--) inside a comment" },
        { "an HTML entity", page("<Paragraph>a&nbsp;b</Paragraph>"), "not well-formed XML: '&nbsp;' is no entity XML knows" },
        { "a second page after the root", page("<Title>x</Title>") + "<LessonPage/>", "not well-formed XML: <LessonPage> follows the root element" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal must come as LessonPageError; an exception of another type is not caught here
        // and fails the test. An accepted document is recorded as a failure without stopping the
        // remaining cases.
        try {
            LessonPage::parse(c.xml, "test.xml");
            ADD_FAILURE() << "accepted";
        } catch (LessonPageError const& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A page that does not exist is reported with the same exception type, which the test of the
    // shipped lessons relies on to skip missing lessons.
    EXPECT_THROW(LessonPage::load("Lessons/EN/Chapter1/NoSuchLesson"), LessonPageError);
}

TEST(LessonPage, BlocksStackWithoutOverlapAndThePageIsAsTallAsItsTexts)
{
    // Sixty copies of a 52-character sentence give 3120 characters, far more than one line of the
    // page can hold.
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "The squelch mutes the noise until a signal arrives. ";
    auto p = LessonPage::parse(page("<Title>Squelch</Title><Paragraph>" + longText + "</Paragraph><Note>Short note.</Note>"), "t.xml");
    Engine::Runtime runtime;
    auto& holder = runtime.createObject("Holder");
    holder.addComponent<Engine::RectTransform>();
    auto& content = p.build(runtime, holder, 1000.0f);
    float pageHeight = content.getComponent<Engine::RectTransform>()->sizeDelta.y;

    float bottom = 0;
    for (char const* name : { "Block1", "Block2", "Block3" }) {
        SCOPED_TRACE(name);
        auto* block = content.directChild(name);
        ASSERT_NE(block, nullptr);
        auto* rect = block->getComponent<Engine::RectTransform>();
        // Blocks hang down from the top of the page, so their y is negative and is negated here. A
        // block at y -120 with height 40 spans 120 to 160, and the next one must start at 160 or
        // lower.
        float top = -rect->anchoredPosition.y;
        EXPECT_GE(top, bottom);
        bottom = top + rect->sizeDelta.y;
    }
    // Strictly greater: the page must keep some room below its last block.
    EXPECT_GT(pageHeight, bottom);

    // The long paragraph wraps to many lines, and its box holds all of them.
    auto* paragraph = content.directChild("Block2")->getComponent<Engine::Text>();
    auto spans = Engine::parseRichText(paragraph->text, paragraph->color, paragraph->fontSize);
    // A million units is too wide to wrap this text, so the result is the height of a single line,
    // which must equal the font size.
    float oneLine = Engine::TextMetrics::measure({}, spans, 1e6f).y;
    // Measured at 904, narrower than the page width of 1000 given to the build. The block's box
    // must be at least as tall as the text wrapped to this width.
    float wrapped = Engine::TextMetrics::measure({}, spans, 1000.0f - 96.0f).y;
    EXPECT_FLOAT_EQ(oneLine, paragraph->fontSize);
    EXPECT_GT(wrapped, 20.0f * paragraph->fontSize);
    EXPECT_GE(content.directChild("Block2")->getComponent<Engine::RectTransform>()->sizeDelta.y, wrapped);
}

TEST(LessonPage, NoShippedLessonLineStartsWithPunctuation)
{
    // Every text of every lesson, in both languages, at the page's width and at narrower cells:
    // a line opens on a word, never on the comma or semicolon after a bold or coloured word.
    int texts = 0;
    for (char const* code : { "EN", "ES" })
        for (int chapter = 1; chapter <= 6; ++chapter)
            for (int lesson = 1; lesson <= 5; ++lesson) {
                // Two languages, six chapters and five lessons make 60 paths to try. The fixed "0"
                // before the number suits lesson numbers of one digit.
                std::string const path = std::string("Lessons/") + code + "/Chapter" + std::to_string(chapter) + "/Lesson0" + std::to_string(lesson);
                LessonPage page;
                try {
                    page = LessonPage::load(path);
                } catch (LessonPageError const&) {
                    continue; // chapters with fewer lessons
                }
                for (auto const& block : page.blocks) {
                    // Title, paragraph and note texts, list items and table cells are gathered
                    // into one list, so the same wrapping check serves them all. Fields a block
                    // does not use are empty and are skipped below.
                    std::vector<std::string> marked { block.text };
                    marked.insert(marked.end(), block.items.begin(), block.items.end());
                    for (auto const& row : block.rows)
                        marked.insert(marked.end(), row.begin(), row.end());
                    for (auto const& text : marked) {
                        if (text.empty())
                            continue;
                        ++texts;
                        auto const spans = Engine::parseRichText(text, Engine::Colors::white, 22.0f);
                        // Widths run 150, 187, 224 and so on while they do not pass the default
                        // width, so the same text breaks at many different words.
                        for (float width = 150.0f; width <= LessonPage::kDefaultWidth; width += 37.0f) {
                            auto const lines = Engine::TextMetrics::lineTexts({}, spans, width);
                            // Starts at the second line, since the first opens where the text
                            // itself does and not where it was wrapped. Empty lines are accepted.
                            for (std::size_t i = 1; i < lines.size(); ++i)
                                EXPECT_TRUE(lines[i].empty() || std::string(",;:.)").find(lines[i][0]) == std::string::npos)
                                    << path << " at width " << width << ": \"" << lines[i] << "\"";
                        }
                    }
                }
            }
    // Pages that cannot be loaded are skipped, so with all of them gone the loops would pass
    // without checking anything. This minimum turns that into a failure.
    EXPECT_GT(texts, 300);
}
