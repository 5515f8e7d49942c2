// The content the shipped database must carry for a first launch.

#include "tests/support/AppTestSupport.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

using namespace AppTest;

// Checks the contents of the shipped database with direct SQL, without going through GameDBM. The
// checks cover its version, the starting values of the user row, the scenarios, the label texts
// and the grade bands. Expected values come from constants of the application where these exist,
// so the data and the code have to change together.
TEST(ShippedDatabase, ReportsTheVersionThisBuildExpects)
{
    EXPECT_EQ(queryInt(shippedDatabase(), "SELECT Version FROM DBVersion"), GameManager::kExpectedDatabaseVersion);
    // One row only, so that the version read above is unambiguous.
    EXPECT_EQ(queryInt(shippedDatabase(), "SELECT count(*) FROM DBVersion"), 1);
}

TEST(ShippedDatabase, HasTheTwoLanguagesAndAFreshTraineeRow)
{
    // Each query yields a single integer. The min and max of the scenario ids are packed into one:
    // 0 * 100 + 22 = 22, whereas ids starting at 1 would give 122. Together with the count of 23,
    // this means ids 0 to 22 without a gap, provided they are unique.
    struct Case {
        char const* sql;
        int expected;
    } const cases[] = {
        { "SELECT count(*) FROM Languages", 2 },
        { "SELECT count(*) FROM Languages WHERE IdLanguage = 1 AND Code = 'EN'", 1 },
        { "SELECT count(*) FROM Languages WHERE IdLanguage = 2 AND Code = 'ES'", 1 },
        { "SELECT count(*) FROM User", 1 },
        { "SELECT Language FROM User", -1 },
        { "SELECT FirstTimeView FROM User", 1 },
        { "SELECT QualitySettings FROM User", -1 },
        { "SELECT RecommendedByCentre FROM User", 0 },
        { "SELECT AppRate FROM User", 0 },
        { "SELECT RunQty FROM User", 0 },
        { "SELECT count(*) FROM Scenarios", 23 },
        { "SELECT min(IdScenario) * 100 + max(IdScenario) FROM Scenarios", 22 },
        { "SELECT count(*) FROM Scenarios WHERE Resolved <> 0", 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(queryInt(shippedDatabase(), c.sql), c.expected);
    }
}

TEST(ShippedDatabase, EveryLabelKeyHasATextInBothLanguages)
{
    // Read-only, so the checks cannot alter the shipped file that other tests start from.
    SQLite::Database db(shippedDatabase(), SQLite::OPEN_READONLY);
    for (auto key : Constants::LABEL_KEYS) {
        for (int language : { 1, 2 }) {
            SCOPED_TRACE(std::string(key) + " in " + std::to_string(language));
            SQLite::Statement q(db, "SELECT Text FROM Labels WHERE Key = ? AND IdLanguage = ?");
            // Parameters are numbered from 1 in SQLite, while the result columns below are
            // numbered from 0.
            q.bind(1, std::string(key));
            q.bind(2, language);
            ASSERT_TRUE(q.executeStep());
            EXPECT_FALSE(q.getColumn(0).getString().empty());
        }
    }
    // Both languages carry the same keys.
    EXPECT_EQ(queryInt(shippedDatabase(), "SELECT count(*) FROM Labels WHERE IdLanguage = 1"),
        queryInt(shippedDatabase(), "SELECT count(*) FROM Labels WHERE IdLanguage = 2"));
}

TEST(ShippedDatabase, GradeBandsCoverEveryScoreOnce)
{
    SQLite::Database db(shippedDatabase(), SQLite::OPEN_READONLY);
    for (int language : { 1, 2 }) {
        // Includes both ends, 0 and 100, where a band limit is easily off by one.
        for (int score = 0; score <= 100; ++score) {
            SCOPED_TRACE(std::to_string(score) + " in " + std::to_string(language));
            // An aggregate returns a row even when nothing matches, so a gap shows as count 0 and
            // an overlap as 2 or more. With a count of 1, min(Grade) is simply the grade of that
            // band.
            SQLite::Statement q(db, "SELECT count(*), min(Grade) FROM Grades WHERE ? BETWEEN MinScore AND MaxScore AND IdLanguage = ?");
            q.bind(1, score);
            q.bind(2, language);
            ASSERT_TRUE(q.executeStep());
            EXPECT_EQ(q.getColumn(0).getInt(), 1);
            // The limits belong to the upper band: 80 gives 1, 79 and 50 give 2, 49 gives 3.
            int expected = score >= 80 ? 1 : score >= 50 ? 2
                                                         : 3;
            EXPECT_EQ(q.getColumn(1).getInt(), expected);
        }
    }
}
