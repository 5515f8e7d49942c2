// The two ways screens apply labels: by scan (line breaks made) and by a fixed list (as stored).

#include "app/LabelTexts.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Each test builds its own small screen in a fresh runtime and applies the same three labels to
// it.
class LabelTextsScreen : public ::testing::Test {
protected:
    // Makes an object with a tag and a text, at the top level unless a parent is given. The
    // starting text "unchanged" tells a text that was left alone from one that was set to nothing.
    Engine::Text& text(std::string const& name, std::string const& tag, Engine::GameObject* parent = nullptr)
    {
        auto& object = parent ? parent->createChild(name) : runtime.createObject(name);
        object.setTag(tag);
        auto& t = object.addComponent<Engine::Text>();
        t.text = "unchanged";
        return t;
    }

    Engine::Runtime runtime;
    // In the source "\\n" is two characters, a backslash and an n, as the database stores a line
    // break.
    LabelTexts::LabelMap const labels {
        { "BeginEvalTextlbl", "Ready?\\nFive questions" },
        { "Truelbl", "True" },
        { "Falselbl", "False" },
    };
};

}

TEST_F(LabelTextsScreen, ScanMakesLineBreaksAndTheFixedListKeepsTheCharacters)
{
    auto& scanned = text("Scanned", "BeginEvalTextlbl");
    EXPECT_EQ(LabelTexts::applyByScan(runtime, labels), 1);
    EXPECT_EQ(scanned.text, "Ready?\nFive questions");

    std::array<std::string_view, 1> keys { "BeginEvalTextlbl" };
    EXPECT_EQ(LabelTexts::applyFixedList(runtime, labels, keys), 1);
    EXPECT_EQ(scanned.text, "Ready?\\nFive questions");
}

TEST_F(LabelTextsScreen, ScanFillsOnlyActiveTextsTaggedWithAKey)
{
    auto& shown = text("Shown", "Truelbl");
    auto& other = text("Other", "Untagged");
    auto& panel = runtime.createObject("HiddenPanel");
    auto& hidden = text("Hidden", "Falselbl", &panel);
    panel.setActive(false);
    // Inactive itself, where the text above is hidden only through its parent; the scan must skip
    // both.
    auto& hiddenItself = text("HiddenItself", "Falselbl");
    hiddenItself.gameObject().setActive(false);

    EXPECT_EQ(LabelTexts::applyByScan(runtime, labels), 1);
    EXPECT_EQ(shown.text, "True");
    EXPECT_EQ(other.text, "unchanged");
    EXPECT_EQ(hidden.text, "unchanged");
    EXPECT_EQ(hiddenItself.text, "unchanged");

    // A screen that wants a hidden panel filled shows it for the scan.
    panel.setActive(true);
    LabelTexts::applyByScan(runtime, labels);
    panel.setActive(false);
    EXPECT_EQ(hidden.text, "False");
}

TEST_F(LabelTextsScreen, AFixedListKeyWithoutALabelGivesAnEmptyText)
{
    auto& known = text("Known", "Truelbl");
    auto& unknown = text("Unknown", "Validatelbl");
    auto& notListed = text("NotListed", "Falselbl");
    std::array<std::string_view, 3> keys { "Truelbl", "Validatelbl", "NoObjectlbl" };
    // Counts the texts written, not the keys: Truelbl and Validatelbl have an object, the latter
    // without a label, and NoObjectlbl has none, which gives 2.
    EXPECT_EQ(LabelTexts::applyFixedList(runtime, labels, keys), 2);
    EXPECT_EQ(known.text, "True");
    EXPECT_EQ(unknown.text, "");
    EXPECT_EQ(notListed.text, "unchanged");
}

// The pair is replaced wherever it stands, even inside a path: "C:\\name" breaks before "ame". A
// backslash before another character, or at the very end, is kept.
TEST(LabelTexts, OnlyTheTwoCharactersBackslashAndNBreakALine)
{
    struct Case {
        char const* stored;
        char const* shown;
    } const cases[] = {
        { "A\\nB", "A\nB" },
        { "\\n\\n", "\n\n" },
        { "C:\\name", "C:\name" },
        { "back\\slash", "back\\slash" },
        { "ends with \\", "ends with \\" },
        { "", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(LabelTexts::withLineBreaks(c.stored), c.shown);
    }
}
