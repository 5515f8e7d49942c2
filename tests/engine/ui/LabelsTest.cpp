#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Labels.h"

using namespace Engine;

namespace {

class Labels : public UiFixture {
protected:
    Labels()
    {
        Log::setConsoleLevel(LogLevel::Error);
        back = &textElement("BackText", nullptr, "?", "Backlbl");
        untagged = &textElement("Free", nullptr, "keep me");
        GameObject& panel = element("HelpPanel", nullptr, { 0, 0, 10, 10 });
        hidden = &textElement("HelpTitle", &panel, "?", "HelpSimullbl");
        panel.setActive(false);
        hiddenPanel = &panel;
    }
    ~Labels() override { Log::setConsoleLevel(LogLevel::Info); }

    LabelMap labels { { "Backlbl", "Back to\\nmenu" }, { "HelpSimullbl", "Help\\nplease" }, { "Freelbl", "unused" } };
    Text* back { nullptr };
    Text* untagged { nullptr };
    Text* hidden { nullptr };
    GameObject* hiddenPanel { nullptr };
};

}

TEST(LabelText, BackslashNBecomesALineBreakEverywhere)
{
    struct Case {
        char const* in;
        char const* out;
    } const cases[] = {
        { "a\\nb", "a\nb" },
        { "\\n\\n", "\n\n" },
        { "ends with \\", "ends with \\" },
        { "\\t stays", "\\t stays" },
        { "no breaks", "no breaks" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(expandLineBreaks(c.in), c.out);
    }
}

TEST_F(Labels, ScanFillsActiveTaggedTextsWithLineBreaks)
{
    EXPECT_EQ(applyLabelsByScan(runtime, labels), 1);
    EXPECT_EQ(back->text, "Back to\nmenu");
    EXPECT_EQ(untagged->text, "keep me");
    EXPECT_EQ(hidden->text, "?") << "a text on a hidden panel is not found by the scan";

    // A screen that wants its hidden panel filled shows it around the scan.
    hiddenPanel->setActive(true);
    std::unordered_map<std::string, std::string> unordered(labels.begin(), labels.end());
    EXPECT_EQ(applyLabelsByScan(runtime, unordered), 2);
    EXPECT_EQ(hidden->text, "Help\nplease");
}

TEST_F(Labels, FixedListSetsTextsExactlyAsStored)
{
    Text& missingLabel = textElement("Eval", nullptr, "old", "Evallbl");
    EXPECT_EQ(applyLabelsByKeys(runtime, labels, { "Backlbl", "Evallbl", "NoObjectlbl", "HelpSimullbl" }), 2);
    EXPECT_EQ(back->text, "Back to\\nmenu");
    EXPECT_EQ(missingLabel.text, "") << "a key without a label gives an empty text";
    EXPECT_EQ(hidden->text, "?");
}
