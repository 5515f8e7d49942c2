/*
 * Checks how text becomes an int and how its ends are trimmed. A number must fill the whole text,
 * with at most a minus sign in front, and whatever else is there gives no value instead of a
 * partial one. Each row is traced in quotes, so that stray spaces show when it fails.
 */
#include "engine/core/TextParsing.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct IntCase {
    // Borrowed: the rows for the limits point into strings of the test, which must outlive the
    // table.
    char const* text;
    std::optional<int> expected;
};

}

TEST(TextParsing, AWholeDecimalNumberIsAnIntAndAnythingElseIsNone)
{
    std::string const max = std::to_string(INT_MAX);
    std::string const min = std::to_string(INT_MIN);
    // Widened before adding, since INT_MAX + 1 would overflow an int, which is undefined.
    std::string const aboveMax = std::to_string(static_cast<long long>(INT_MAX) + 1);
    std::string const belowMin = std::to_string(static_cast<long long>(INT_MIN) - 1);
    IntCase const cases[] = {
        { "0", 0 },
        { "7", 7 },
        { "-12", -12 },
        { "0011", 11 },
        { max.c_str(), INT_MAX },
        { min.c_str(), INT_MIN },
        // Out of range is an error, never wrapped or clamped.
        { aboveMax.c_str(), std::nullopt },
        { belowMin.c_str(), std::nullopt },
        { "", std::nullopt },
        { "-", std::nullopt },
        { "+4", std::nullopt },
        { " 4", std::nullopt },
        { "4 ", std::nullopt },
        { "12abc", std::nullopt },
        { "1.5", std::nullopt },
        { "0x10", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(Engine::parseInt(c.text), c.expected);
    }
}

TEST(TextParsing, TrimmingTakesOffSpacesTabsAndLineBreaksAtTheEndsOnly)
{
    EXPECT_EQ(Engine::trimSpaces(" \t\r\n a b \n"), "a b");
    EXPECT_EQ(Engine::trimSpaces("ab"), "ab");
    EXPECT_EQ(Engine::trimSpaces(" \t \n"), "");
    EXPECT_EQ(Engine::trimSpaces(""), "");
    // Only the four are taken off: a form feed or a no-break space is content.
    EXPECT_EQ(Engine::trimSpaces("\fa\f"), "\fa\f");
}
