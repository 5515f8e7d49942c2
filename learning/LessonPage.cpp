/*
 * Turns a lesson's XML document into a list of blocks, and the blocks into a column of UI objects.
 * load fetches the text and hands it to parse, where Reader checks each element and throws
 * LessonPageError with file and line at the first fault; notAvailable makes a page of the same
 * kind without a document. build then walks the blocks from top to bottom, and the measured height
 * of each one decides where the next begins. Block texts are kept as rich-text markup, the form
 * that both build and plainText read.
 */
#include "learning/LessonPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/StrictXml.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

using Engine::colorFromRgba8;

// Message and name text from pieces; GCC 12 warns, wrongly, of an overlapping copy in chains of
// operator+ that start with a literal.
std::string cat(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (std::string_view piece : pieces)
        out += piece;
    return out;
}

// Free space at the page's four edges; build takes it twice from the width to get the room for
// blocks.
constexpr float kPadding = 48.0f;
constexpr float kSpacing = 20.0f;
// Gap around a note's text on all sides; on the left it is counted from the bar, which is 6 wide.
constexpr float kNoteInset = 20.0f;
// Applied on each side of a cell, so a column of width 200 leaves 180 for its text.
constexpr float kCellInset = 10.0f;
// Serves both as the width of the bullet mark's box and as the left edge of the item's text.
constexpr float kBulletIndent = 34.0f;
// Room for the small differences between the measured and the painted lines.
constexpr float kTextSlack = 6.0f;

constexpr Engine::Color kPageColor = colorFromRgba8(18, 33, 52);
constexpr Engine::Color kTitleColor = colorFromRgba8(242, 182, 50);
constexpr Engine::Color kHeadingColor = colorFromRgba8(127, 196, 255);
constexpr Engine::Color kBodyColor = colorFromRgba8(232, 238, 245);
constexpr Engine::Color kNoteColor = colorFromRgba8(35, 64, 95);
constexpr Engine::Color kNoteBarColor = colorFromRgba8(242, 182, 50);
constexpr Engine::Color kHeaderRowColor = colorFromRgba8(43, 76, 112);
// Rows are counted from 0 with the header included: odd ones take this colour and even ones
// kRowAltColor, so the first row under a header has this one.
constexpr Engine::Color kRowColor = colorFromRgba8(24, 44, 68);
constexpr Engine::Color kRowAltColor = colorFromRgba8(29, 52, 80);
constexpr Engine::Color kCaptionColor = colorFromRgba8(170, 186, 204);

// How deep <b> and <color> may stand inside one another in a text: a page needs two or three,
// and a hostile page of a hundred thousand would otherwise exhaust the reader's stack.
constexpr int kMaxInlineDepth = 16;

constexpr float kTitleSize = 36.0f;
constexpr float kHeadingSize = 28.0f;
constexpr float kBodySize = 22.0f;
constexpr float kTableSize = 20.0f;
constexpr float kCaptionSize = 18.0f;

[[noreturn]] void fail(std::string const& file, pugi::xml_node node, std::string const& text, std::string const& message)
{
    int line = 1;
    std::ptrdiff_t offset = node.offset_debug();
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i)
        if (text[static_cast<std::size_t>(i)] == '\n')
            ++line;
    throw LessonPageError(cat({ file, ":", std::to_string(line), ": ", message }));
}

// Checks and converts the elements of one document. It carries the file name and the text only so
// that error can say where a fault lies; its methods change neither.
struct Reader {
    std::string file;
    std::string text;

    [[noreturn]] void error(pugi::xml_node node, std::string const& message) const { fail(file, node, text, message); }

    // A misspelt attribute is thus an error instead of being silently ignored. An empty list
    // forbids attributes altogether.
    void allowAttributes(pugi::xml_node node, std::initializer_list<std::string_view> allowed) const
    {
        for (auto attr : node.attributes())
            if (std::find(allowed.begin(), allowed.end(), std::string_view(attr.name())) == allowed.end())
                error(node, cat({ "<", node.name(), "> has no attribute '", attr.name(), "'" }));
    }

    // Inline content as rich text: words with their white space folded to single spaces, <b>,
    // <color value="#RRGGBB"> and <br/>. `depth`: how many <b> and <color> hold `node`.
    void inlineText(pugi::xml_node node, std::string& out, int depth = 0) const
    {
        // The whole recursion appends to the same out, so the tests on its last character below
        // also see what an earlier or outer node wrote.
        for (auto child : node.children()) {
            switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata: {
                for (char c : std::string_view(child.value())) {
                    bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
                    if (space) {
                        // A space is written only after something that is not already a space or a
                        // line break, which drops leading ones too. "one", a space, a newline and
                        // "two" become "one two": the first blank is written and the second finds
                        // a space before it.
                        if (!out.empty() && out.back() != ' ' && out.back() != '\n')
                            out += ' ';
                    } else
                        out += c;
                }
                break;
            }
            case pugi::node_element: {
                std::string_view name = child.name();
                // The outermost <b> or <color> is met at depth 0 and its content is read at depth
                // 1, so sixteen levels pass and the seventeenth, met at depth 16, is turned down
                // before the recursion goes further.
                if ((name == "b" || name == "color") && depth == kMaxInlineDepth)
                    error(child, cat({ "<b> and <color> are nested more than ", std::to_string(kMaxInlineDepth), " deep in a text" }));
                if (name == "b") {
                    allowAttributes(child, {});
                    out += "<b>";
                    inlineText(child, out, depth + 1);
                    out += "</b>";
                } else if (name == "color") {
                    allowAttributes(child, { "value" });
                    std::string value = child.attribute("value").value();
                    if (!Engine::parseHexColor(value))
                        error(child, "<color> needs value=\"#RRGGBB\"");
                    out += cat({ "<color=", value, ">" });
                    inlineText(child, out, depth + 1);
                    out += "</color>";
                } else if (name == "br") {
                    allowAttributes(child, {});
                    // Removes the blank before the break, while the folding above drops the one
                    // after it: "one <br/> two" becomes "one", a line break and "two".
                    while (!out.empty() && out.back() == ' ')
                        out.pop_back();
                    out += '\n';
                } else
                    error(child, cat({ "<", name, "> is not allowed inside text (use b, color or br)" }));
                break;
            }
            case pugi::node_comment:
                break;
            default:
                error(child, "unexpected content");
            }
        }
    }

    std::string inlineOf(pugi::xml_node node, bool allowEmpty = false) const
    {
        std::string out;
        inlineText(node, out);
        // Blanks and breaks at both ends go, so a leading or trailing <br/> adds no empty line,
        // and a text made of nothing else counts as empty.
        while (!out.empty() && (out.back() == ' ' || out.back() == '\n'))
            out.pop_back();
        // After the loop above, out is either empty or ends in a visible character, so npos comes
        // up only when there is nothing to erase.
        std::size_t first = out.find_first_not_of(" \n");
        out.erase(0, first == std::string::npos ? out.size() : first);
        if (out.empty() && !allowEmpty)
            error(node, cat({ "<", node.name(), "> is empty" }));
        return out;
    }

    // The number must fill the whole attribute: for "120px" reading stops at the "p", end is not
    // the end of the value and the page is refused. A missing attribute reads as an empty string
    // and fails the same way, as do zero, negative and overflowing values.
    float number(pugi::xml_node node, char const* attribute) const
    {
        std::string value = node.attribute(attribute).value();
        float result = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
        if (ec != std::errc() || end != value.data() + value.size() || result <= 0)
            error(node, cat({ "<", node.name(), "> needs a positive number in ", attribute }));
        return result;
    }

    // Splits the attribute at white space, so "120 80" gives two columns. A missing attribute
    // gives an empty list here without an error; a row with cells then fails the count in block.
    std::vector<float> widths(pugi::xml_node node) const
    {
        std::vector<float> out;
        std::istringstream in(node.attribute("widths").value());
        std::string word;
        while (in >> word) {
            float w = 0;
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), w);
            if (ec != std::errc() || end != word.data() + word.size() || w <= 0)
                error(node, "<Table> widths are positive numbers, one per column");
            out.push_back(w);
        }
        return out;
    }

    // Makes one block from one element, filling just the fields that belong to its kind; plainText
    // relies on the others staying empty. Any fault throws, so a half-read block never reaches the
    // page.
    LessonBlock block(pugi::xml_node node) const
    {
        std::string_view name = node.name();
        LessonBlock b;
        if (name == "Title" || name == "Heading" || name == "Paragraph" || name == "Note") {
            allowAttributes(node, {});
            b.kind = name == "Title" ? LessonBlock::Kind::Title
                : name == "Heading"  ? LessonBlock::Kind::Heading
                : name == "Note"     ? LessonBlock::Kind::Note
                                     : LessonBlock::Kind::Paragraph;
            b.text = inlineOf(node);
        } else if (name == "Bullets") {
            allowAttributes(node, {});
            b.kind = LessonBlock::Kind::Bullets;
            for (auto item : node.children()) {
                if (item.type() == pugi::node_comment)
                    continue;
                if (item.type() != pugi::node_element || std::string_view(item.name()) != "Item")
                    error(item, "<Bullets> holds <Item> elements only");
                allowAttributes(item, {});
                b.items.push_back(inlineOf(item));
            }
            if (b.items.empty())
                error(node, "<Bullets> has no <Item>");
        } else if (name == "Image") {
            allowAttributes(node, { "sprite", "width", "height", "caption" });
            b.kind = LessonBlock::Kind::Image;
            b.sprite = node.attribute("sprite").value();
            if (b.sprite.empty())
                error(node, "<Image> needs a sprite");
            b.size = { number(node, "width"), number(node, "height") };
            // Kept as the attribute stands, without the folding of inlineOf. It may be empty, and
            // build then makes no caption.
            b.caption = node.attribute("caption").value();
        } else if (name == "Table") {
            allowAttributes(node, { "widths", "header" });
            b.kind = LessonBlock::Kind::Table;
            b.columnWidths = widths(node);
            std::string header = node.attribute("header").value();
            if (!header.empty() && header != "true" && header != "false")
                error(node, "<Table> header is true or false");
            // A missing attribute counts as true: only "false" turns the header off.
            b.headerRow = header != "false";
            for (auto row : node.children()) {
                if (row.type() == pugi::node_comment)
                    continue;
                if (row.type() != pugi::node_element || std::string_view(row.name()) != "Row")
                    error(row, "<Table> holds <Row> elements only");
                allowAttributes(row, {});
                std::vector<std::string> cells;
                for (auto cell : row.children()) {
                    if (cell.type() == pugi::node_comment)
                        continue;
                    if (cell.type() != pugi::node_element || std::string_view(cell.name()) != "Cell")
                        error(cell, "<Row> holds <Cell> elements only");
                    allowAttributes(cell, {});
                    // A table may leave a cell blank (the end of a short column).
                    cells.push_back(inlineOf(cell, true));
                }
                // build looks up columnWidths by cell index, so this equality is what keeps that
                // lookup in range.
                if (cells.size() != b.columnWidths.size())
                    error(row, cat({ "a row has ", std::to_string(cells.size()), " cells for ", std::to_string(b.columnWidths.size()), " columns" }));
                b.rows.push_back(std::move(cells));
            }
            if (b.rows.empty())
                error(node, "<Table> has no <Row>");
        } else
            error(node, cat({ "unknown block <", name, ">" }));
        return b;
    }
};

// Makes a child whose place is given from the parent's top-left corner with y growing downwards.
// Anchors and pivot sit at that corner and y is negated for the upward axis of the UI: { 48, 120 }
// becomes an anchored position of { 48, -120 }.
Engine::GameObject& placed(Engine::GameObject& parent, std::string name, glm::vec2 topLeft, glm::vec2 size)
{
    auto& object = parent.createChild(std::move(name));
    auto& rect = object.addComponent<Engine::RectTransform>();
    rect.anchorMin = { 0.0f, 1.0f };
    rect.anchorMax = { 0.0f, 1.0f };
    rect.pivot = { 0.0f, 1.0f };
    rect.anchoredPosition = { topLeft.x, -topLeft.y };
    rect.sizeDelta = size;
    return object;
}

// Makes a text whose box is as tall as its lines need at the given width. The bold tags are put on
// before measuring, because bold letters can wrap differently. The height is not returned; callers
// get it through heightOf.
Engine::Text& textAt(Engine::GameObject& parent, std::string name, std::string const& markup, glm::vec2 topLeft, float width,
    float size, Engine::Color color, bool bold, Engine::Alignment alignment = Engine::Alignment::UpperLeft)
{
    std::string text = bold ? cat({ "<b>", markup, "</b>" }) : markup;
    auto spans = Engine::parseRichText(text, color, size);
    float height = Engine::TextMetrics::measure({}, spans, width).y + kTextSlack;
    auto& object = placed(parent, std::move(name), topLeft, { width, height });
    auto& t = object.addComponent<Engine::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    // Texts let pointer events through, so a drag that starts on one reaches the page's
    // background.
    t.raycastTarget = false;
    return t;
}

// Reads back the height that textAt stored, kTextSlack included. The text must sit on an object
// with a RectTransform, as those from textAt do.
float heightOf(Engine::Text const& text) { return text.gameObject().getComponent<Engine::RectTransform>()->sizeDelta.y; }

// Makes a coloured rectangle that ignores the pointer. Where the height depends on text inside it,
// callers pass 0 and set it once the text is measured.
Engine::Image& boxAt(Engine::GameObject& parent, std::string name, glm::vec2 topLeft, glm::vec2 size, Engine::Color color)
{
    auto& image = placed(parent, std::move(name), topLeft, size).addComponent<Engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

}

LessonPage LessonPage::load(std::string_view resourcePath)
{
    std::string text;
    try {
        text = Engine::Resources::loadText(resourcePath);
    } catch (Engine::ResourceError const& e) {
        // Turned into the page's own error type, so a caller has one exception to catch for
        // unreadable and for faulty documents.
        throw LessonPageError(e.what());
    }
    return parse(text, std::string(resourcePath));
}

LessonPage LessonPage::parse(std::string_view xml, std::string const& fileName)
{
    // The reader's copy is both what gets parsed and what fail counts lines in; node offsets fit
    // no other text.
    Reader reader { fileName, std::string(xml) };
    pugi::xml_document doc;
    if (auto fault = Engine::loadStrictXml(doc, std::string_view(reader.text), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw LessonPageError(cat({ fileName, ":", std::to_string(fault->line), ": ", fault->message }));
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "LessonPage")
        reader.error(root, "the root element is <LessonPage>");
    reader.allowAttributes(root, {});
    LessonPage page;
    for (auto node : root.children()) {
        if (node.type() == pugi::node_comment)
            continue;
        // White space between blocks is no content. A root that holds nothing else therefore ends
        // in the "no blocks" error below, not in "text outside a block".
        if (node.type() == pugi::node_pcdata && std::string_view(node.value()).find_first_not_of(" \t\r\n") == std::string_view::npos)
            continue;
        if (node.type() != pugi::node_element)
            reader.error(node, "text outside a block");
        page.blocks.push_back(reader.block(node));
    }
    if (page.blocks.empty())
        reader.error(root, "the page has no blocks");
    return page;
}

// The texts come from the caller and skip Reader's checks. Empty ones are accepted, unlike in a
// document, so the substitute page can be made even when its labels are missing.
LessonPage LessonPage::notAvailable(std::string const& title, std::string const& message)
{
    LessonPage page;
    LessonBlock heading;
    heading.kind = LessonBlock::Kind::Title;
    heading.text = title;
    page.blocks.push_back(heading);
    LessonBlock body;
    body.kind = LessonBlock::Kind::Note;
    body.text = message;
    page.blocks.push_back(body);
    return page;
}

// Builds the page under parent, anchored to the middle of its top edge, and returns the content
// object. The width is fixed by the caller; the height is known only after the last block and is
// set at the end.
Engine::GameObject& LessonPage::build(Engine::Runtime& runtime, Engine::GameObject& parent, float width) const
{
    (void)runtime;
    auto& content = parent.createChild("LessonContent");
    auto& rect = content.addComponent<Engine::RectTransform>();
    rect.anchorMin = { 0.5f, 1.0f };
    rect.anchorMax = { 0.5f, 1.0f };
    rect.pivot = { 0.5f, 1.0f };
    rect.anchoredPosition = { 0.0f, 0.0f };
    // The page's background takes the drags that scroll it.
    auto& background = content.addComponent<Engine::Image>();
    background.color = kPageColor;

    float inner = width - 2.0f * kPadding;
    // y is the distance from the page's top to where the next block starts. Each case adds the
    // height it used, and the gap is added once after the switch.
    float y = kPadding;
    int index = 0;
    for (auto const& b : blocks) {
        // The number goes up for every block, even a picture that is left out, so Block3 is the
        // third block of the document.
        std::string name = cat({ "Block", std::to_string(++index) });
        switch (b.kind) {
        case LessonBlock::Kind::Title:
            y += heightOf(textAt(content, name, b.text, { kPadding, y }, inner, kTitleSize, kTitleColor, true));
            break;
        case LessonBlock::Kind::Heading:
            // The 6 units above a heading set it off from the block before; they go into both the
            // position and the height.
            y += 6.0f + heightOf(textAt(content, name, b.text, { kPadding, y + 6.0f }, inner, kHeadingSize, kHeadingColor, true));
            break;
        case LessonBlock::Kind::Paragraph:
            y += heightOf(textAt(content, name, b.text, { kPadding, y }, inner, kBodySize, kBodyColor, false));
            break;
        case LessonBlock::Kind::Bullets: {
            // Placed with no height, since that is the sum of the items measured below. Items are
            // positioned from the list's own top, not the page's.
            auto& list = placed(content, name, { kPadding, y }, { inner, 0.0f });
            float top = 0;
            int item = 0;
            for (auto const& text : b.items) {
                std::string itemName = cat({ name, "Item", std::to_string(++item) });
                textAt(list, itemName + "Mark", "•", { 8.0f, top }, kBulletIndent, kBodySize, kTitleColor, true);
                // Only the item's text moves top on, because the mark stands beside its first
                // line. The gap of 6 follows the last item too and is part of the list's height.
                top += heightOf(textAt(list, itemName, text, { kBulletIndent, top }, inner - kBulletIndent, kBodySize, kBodyColor, false)) + 6.0f;
            }
            list.getComponent<Engine::RectTransform>()->sizeDelta.y = top;
            y += top;
            break;
        }
        case LessonBlock::Kind::Note: {
            auto& box = boxAt(content, name, { kPadding, y }, { inner, 0.0f }, kNoteColor);
            // Made before the text with no height, and found again by name below to be stretched
            // to the box; the two names must stay equal.
            boxAt(box.gameObject(), name + "Bar", { 0.0f, 0.0f }, { 6.0f, 0.0f }, kNoteBarColor);
            // The text starts 26 from the left (bar 6, inset 20) and is narrower than the box by
            // 46, which leaves 20 on the right. The box is as high as the text plus 40.
            float h = heightOf(textAt(box.gameObject(), name + "Text", b.text, { kNoteInset + 6.0f, kNoteInset }, inner - 2.0f * kNoteInset - 6.0f,
                          kBodySize, kBodyColor, false))
                + 2.0f * kNoteInset;
            box.gameObject().getComponent<Engine::RectTransform>()->sizeDelta.y = h;
            box.gameObject().directChild(name + "Bar")->getComponent<Engine::RectTransform>()->sizeDelta.y = h;
            y += h;
            break;
        }
        case LessonBlock::Kind::Image: {
            glm::vec2 size = b.size;
            // Pictures are only ever shrunk, both sides by the same factor: with 904 available,
            // 1808 by 600 becomes 904 by 300.
            if (size.x > inner)
                size *= inner / size.x;
            // A picture that is not there does not spoil the lesson: it is logged, it and its
            // caption take no height, and only the usual gap is added.
            bool present = Engine::Resources::exists(b.sprite, Engine::ResourceKind::Sprite);
            if (!present)
                Engine::Log::warning(cat({ "lesson page: no picture \"", b.sprite, "\"; it is left out" }));
            else {
                // Centred in the inner width: a picture 400 wide in 904 starts 252 to the right of
                // the padding.
                auto& image = boxAt(content, name, { kPadding + (inner - size.x) * 0.5f, y }, size, Engine::Colors::white);
                image.sprite = b.sprite;
                image.preserveAspect = true;
                y += size.y;
                if (!b.caption.empty())
                    y += 8.0f + heightOf(textAt(content, name + "Caption", b.caption, { kPadding, y + 8.0f }, inner, kCaptionSize, kCaptionColor, false, Engine::Alignment::UpperCenter));
            }
            break;
        }
        case LessonBlock::Kind::Table: {
            float total = 0;
            for (float w : b.columnWidths)
                total += w;
            // Columns keep their proportions and are only ever narrowed: two of 600 in 904 get a
            // factor of about 0.753 and become 452 each. A table that fits keeps its widths and
            // stands at the left.
            float scale = total > inner ? inner / total : 1.0f;
            float tableWidth = total * scale;
            auto& table = placed(content, name, { kPadding, y }, { tableWidth, 0.0f });
            float top = 0;
            for (std::size_t r = 0; r < b.rows.size(); ++r) {
                bool header = b.headerRow && r == 0;
                // Cells first, to know the row's height; the row's band goes behind them.
                auto& band = boxAt(table, cat({ name, "Row", std::to_string(r + 1) }), { 0.0f, top }, { tableWidth, 0.0f },
                    header ? kHeaderRowColor : (r % 2 ? kRowColor : kRowAltColor));
                float x = 0, rowHeight = 0;
                for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
                    float w = b.columnWidths[c] * scale;
                    auto& cell = textAt(band.gameObject(), cat({ "Cell", std::to_string(c + 1) }), b.rows[r][c], { x + kCellInset, kCellInset },
                        w - 2.0f * kCellInset, kTableSize, header ? kTitleColor : kBodyColor, header);
                    // The tallest cell sets the height of the row, with the inset above and below
                    // it; a short cell keeps its own height at the top.
                    rowHeight = std::max(rowHeight, heightOf(cell) + 2.0f * kCellInset);
                    x += w;
                }
                band.gameObject().getComponent<Engine::RectTransform>()->sizeDelta.y = rowHeight;
                top += rowHeight;
            }
            table.getComponent<Engine::RectTransform>()->sizeDelta.y = top;
            y += top;
            break;
        }
        }
        y += kSpacing;
    }
    // After the last block y stands one gap too far, so that is taken off before the bottom
    // padding goes on. A single title 50 high gives 48 + 50 + 20 = 118, and a page height of 118 -
    // 20 + 48 = 146.
    rect.sizeDelta = { width, y - kSpacing + kPadding };
    return content;
}

// Gives the words of the page without markup, one line for each text, item, cell and caption, in
// document order. It works on the blocks alone and needs no built page, so the caption of a
// picture that build leaves out is still included.
std::string LessonPage::plainText() const
{
    std::string out;
    auto add = [&](std::string const& markup) {
        // The break goes before a piece, not after it, so the result has no closing newline of its
        // own. A blank cell after other text still gets its line.
        if (!out.empty())
            out += '\n';
        out += Engine::plainText(Engine::parseRichText(markup, Engine::Colors::white, 14.0f));
    };
    // The kind is not asked for: a block fills only its own fields, so the loops over the others
    // find nothing.
    for (auto const& b : blocks) {
        if (!b.text.empty())
            add(b.text);
        for (auto const& item : b.items)
            add(item);
        for (auto const& row : b.rows)
            for (auto const& cell : row)
                add(cell);
        if (!b.caption.empty())
            add(b.caption);
    }
    return out;
}
