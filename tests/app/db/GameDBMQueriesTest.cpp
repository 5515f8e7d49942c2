// The query catalogue against the shipped database, and the command pattern of the manager.

#include "tests/support/AppTestSupport.h"

#include "app/Constants.h"
#include "app/db/GameDBM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace AppTest;

namespace {

// Exercises the GameDBM query path against a database in a temporary folder. A call opens the
// connection, loads a command by id, adds named parameters as text, executes it as a reader or a
// non-query, then closes the reader and finally the connection together with the command. The
// table of ids, parameters and column counts drives the broad checks, while the column0 and run
// helpers wrap the same sequence for the tests that look at results. Each test works on its own
// fixture, so rows changed in one are not seen by another.
struct CatalogueEntry {
    char const* id;
    std::vector<char const*> parameters; // in binding order
    int columns; // 0 for a statement that returns no rows
};

// Every query the trainer runs, with the parameters its callers bind and the columns they read.
std::vector<CatalogueEntry> const& catalogue()
{
    // Built once, on the first call, so the returned reference stays valid for later callers. A
    // new query needs an entry here as well as in the resource and in Constants::QUERY_IDS,
    // because the id test compares all three sets.
    static std::vector<CatalogueEntry> const entries = {
        { "QueryCheckDBVersion", {}, 1 },
        { "QueryGetUser", {}, 7 },
        { "QuerySaveUser", { "LANGUAGE", "FirstTimeView", "QualitySettings", "RecommendedByCentre", "AppRate", "RunQty", "User" }, 0 },
        { "QueryGetScenariosStatus", {}, 2 },
        { "QuerySaveScenarioStatus", { "Id", "Resolved" }, 0 },
        { "QueryGetQuestionsStatus", {}, 3 },
        { "QuerySaveQuestionStatus", { "Question", "Marked", "Failed" }, 0 },
        { "QueryGetChaptersStatus", {}, 2 },
        { "QuerySaveChapterStatus", { "Chapter", "LastLessonView" }, 0 },
        { "QueryLanguage", {}, 1 },
        { "QueryLanguageName", {}, 1 },
        { "QGetLanguage", { "IDLANGUAGE" }, 3 },
        { "QueryUpdateLanguage", { "IDLANGUAGE" }, 0 },
        { "QLoadSettings", {}, 5 },
        { "QueryFTVSimulation", {}, 1 },
        { "QueryQuality", {}, 1 },
        { "QueryHasRatedApp", {}, 1 },
        { "QueryRunQty", {}, 1 },
        { "QueryUpdateRunQty", { "RUNQTY" }, 0 },
        { "QueryLabels", {}, 2 },
        { "QueryUpdateHasRatedApp", { "APPRATE" }, 0 },
        { "QueryUpdateFTVSimulation", { "FTV" }, 0 },
        { "QueryUpdateQuality", { "IDQUALITY" }, 0 },
        { "QueryRecommendedByCentre", {}, 1 },
        { "QueryUpdateRecommendedByCentre", { "VALUE" }, 0 },
        { "QuerySceneTitle", { "IDSCENARIO" }, 1 },
        { "QuerySceneDesc", { "IDSCENARIO" }, 1 },
        { "QuerySceneStatus", { "IDSCENARIO" }, 1 },
        { "QuerySceneTexts", { "IDSCENARIO" }, 4 },
        { "QuerySceneFailTexts", { "IDSCENARIO" }, 2 },
        { "QuerySceneResolved", { "IDSCENARIO" }, 0 },
        { "QueryObjectives", { "IDSCENARIO", "STEP" }, 1 },
        { "QuerySceneQuestion", { "IDSCENARIOQUESTION" }, 1 },
        { "QuerySceneOption", { "IDSCENARIOQUESTION" }, 2 },
        { "QueryChapters", {}, 5 },
        { "QueryLessonByChapter", { "IDCHAPTER" }, 3 },
        { "QueryUpdateLLView", { "IDORDERLESSON", "IDCHAPTER" }, 0 },
        { "QueryByChapter", { "IDCHAPTER", "CQUESTIONS", "LANGUAGE" }, 4 },
        { "QueryForTrivia", { "CQUESTIONS", "LANGUAGE" }, 4 },
        { "QueryForTriviaSkipper", { "CQUESTIONS", "LANGUAGE" }, 4 },
        { "QueryUpdateNotAnsweredChapter", { "IDCHAPTER" }, 0 },
        { "QueryUpdateNotAnsweredAll", {}, 0 },
        { "QueryUpdateAnswered", { "ID" }, 0 },
        { "QuerySelectionAnswer", { "IDQuestion", "LANGUAGE" }, 2 },
        { "QueryTrueFalseAnswer", { "IDQuestion" }, 1 },
        { "QuerySimulationAnswer", { "IDANSWER" }, 1 },
        { "QueryOrderAnswer", { "IDQuestion", "LANGUAGE" }, 1 },
        { "QueryConnectionAnswer", { "IDQuestion", "LANGUAGE" }, 2 },
        { "QueryGrade", { "QCORRECTANS" }, 2 },
    };
    return entries;
}

// A plausible value for each parameter name, as its caller would give it.
std::string valueFor(std::string const& name)
{
    // Names are compared with their exact case, so "User" or "Id" matches none of these tests and
    // takes the final "1".
    if (name == "LANGUAGE" || name == "IDLANGUAGE")
        return "1";
    if (name == "CQUESTIONS")
        return "5";
    // 60 lies inside the middle grade band, so the grade query has a row to find.
    if (name == "QCORRECTANS")
        return "60";
    if (name == "IDQUALITY" || name == "QualitySettings")
        return "2";
    if (name == "FTV" || name == "Marked" || name == "Failed" || name == "Resolved")
        return "0";
    // Fallback for ids, steps and counters, such as IDSCENARIO or STEP. A parameter that cannot
    // take "1" needs its own case above.
    return "1";
}

class GameDBMQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manager has to exist before the UPDATE, since the path of the database is asked of
        // it. The shipped user row holds language -1, which matches neither of the two languages.
        db = std::make_unique<GameDBM>(setupFor(data.path()));
        // The trainee has chosen English, as start-up does before anything reads a label.
        exec(db->dbPath(), "UPDATE User SET Language = 1");
    }

    // Declared before db so that it is destroyed after it: members go in reverse order, and the
    // manager is gone by the time the folder is.
    TempFolder data;
    std::unique_ptr<GameDBM> db;
};

}

TEST_F(GameDBMQueries, EveryCatalogueQueryBindsItsParametersAndRuns)
{
    // All entries share one database, so what a writing statement changes is still there for the
    // entries after it.
    for (auto const& entry : catalogue()) {
        SCOPED_TRACE(entry.id);
        // Opened anew for each entry, because the end of the loop body closes it.
        db->OpenConnectionDB();
        auto cmd = db->LoadQuery(entry.id);
        // Stops here for an id that is not found, as executing an empty command throws and would
        // hide the real cause.
        ASSERT_FALSE(cmd->commandText().empty());
        for (auto const* name : entry.parameters)
            db->LoadParameters(*cmd, name, valueFor(name));
        // Zero columns marks a statement without a result set. Its count of changed rows is not
        // checked, since the made-up values need not match a row.
        if (entry.columns == 0) {
            EXPECT_NO_THROW(cmd->executeNonQuery());
        } else {
            auto reader = cmd->executeReader();
            // Checked before the first read, so the column count is verified even when the query
            // finds no rows.
            EXPECT_EQ(reader.fieldCount(), entry.columns);
            // SQLite produces rows as they are stepped, so reading to the end also brings out an
            // error that only a later row would raise.
            while (reader.read()) { }
            reader.close();
        }
        // The reader is closed before this call because its statement belongs to the connection.
        // The call also resets the command pointer, so cmd must not be used afterwards.
        db->CloseConnectionDB(cmd);
        EXPECT_FALSE(db->connection().isOpen());
    }
}

TEST_F(GameDBMQueries, TheResourceHoldsExactlyTheDeclaredIds)
{
    auto ids = GameDBM::queryIds();
    // A set drops repeats, so a duplicated id makes it smaller than the list: ids A, A, B give 2
    // against 3.
    std::set<std::string> resource(ids.begin(), ids.end());
    EXPECT_EQ(resource.size(), ids.size()) << "a query id appears twice";
    std::set<std::string> declared(Constants::QUERY_IDS.begin(), Constants::QUERY_IDS.end());
    std::set<std::string> catalogued;
    for (auto const& entry : catalogue())
        catalogued.insert(entry.id);
    EXPECT_EQ(resource, declared);
    // With the comparison above, this makes resource, declaration and test table agree in both
    // directions; an id missing from or extra in one of them fails.
    EXPECT_EQ(resource, catalogued);
}

TEST_F(GameDBMQueries, TextParametersMeetIntegerColumns)
{
    struct Case {
        char const* id;
        char const* parameter;
        char const* value;
        // Counted from 0, so 1 is the second column, which holds the language code for
        // QGetLanguage.
        int column;
        std::string expected;
    } const cases[] = {
        { "QGetLanguage", "IDLANGUAGE", "2", 1, "ES" },
        { "QGetLanguage", "IDLANGUAGE", "1", 1, "EN" },
        { "QuerySceneStatus", "IDSCENARIO", "22", 0, "0" },
        { "QueryGrade", "QCORRECTANS", "100", 0, "1" },
        { "QueryGrade", "QCORRECTANS", "60", 0, "2" },
        { "QueryGrade", "QCORRECTANS", "0", 0, "3" },
    };
    for (auto const& c : cases) {
        // The value is part of the trace because the same id occurs in several cases.
        SCOPED_TRACE(std::string(c.id) + " " + c.value);
        db->OpenConnectionDB();
        auto cmd = db->LoadQuery(c.id);
        // The value goes in as a string. SQLite applies the integer affinity of a column to text
        // compared with it, so "2" finds the row whose id is 2, and "60" falls numerically between
        // 50 and 79 and gives grade 2.
        db->LoadParameters(*cmd, c.parameter, c.value);
        auto reader = cmd->executeReader();
        // Fatal on failure, since getString below needs a current row.
        ASSERT_TRUE(reader.read());
        EXPECT_EQ(reader.getString(c.column), c.expected);
        // A second row would mean overlapping grade bands, or the same band returned once for each
        // language.
        EXPECT_FALSE(reader.read()) << "one row expected";
        reader.close();
        db->CloseConnectionDB(cmd);
    }
}

TEST_F(GameDBMQueries, AnUnknownIdGivesAnEmptyCommandThatRefusesToRun)
{
    db->OpenConnectionDB();
    // Loading does not fail for an unknown id. It returns a usable command object with empty text,
    // and the error comes only on execution, as std::runtime_error from both ways of running it.
    auto cmd = db->LoadQuery("QueryNoSuchThing");
    EXPECT_TRUE(cmd->commandText().empty());
    EXPECT_THROW(cmd->executeReader(), std::runtime_error);
    EXPECT_THROW(cmd->executeNonQuery(), std::runtime_error);
    db->CloseConnectionDB(cmd);
    // CloseConnectionDB accepts the empty command too and leaves the caller's pointer null.
    EXPECT_EQ(cmd, nullptr);
}

TEST_F(GameDBMQueries, AnIdIsLookedUpAsDataNotAsPartOfThePath)
{
    // An id that would change the selection if it were pasted into the expression.
    EXPECT_TRUE(GameDBM::querySql("x' or '1'='1").empty());
    // Pasted between quotes, this would become a condition that matches either of two real ids, so
    // an empty result shows the whole string was compared as one id.
    EXPECT_TRUE(GameDBM::querySql("QueryLanguage' or @id='QueryLabels").empty());
    // The plain id still gives its exact SQL, which shows that the empty results above do not come
    // from a lookup that finds nothing at all.
    EXPECT_EQ(GameDBM::querySql("QueryLanguage"), "SELECT Language FROM User");
}

TEST_F(GameDBMQueries, ParametersMustMatchTheSql)
{
    db->OpenConnectionDB();
    auto extra = db->LoadQuery("QueryLanguage");
    db->LoadParameters(*extra, "IDLANGUAGE", "1");
    // LoadParameters accepts a name the SQL does not have; the mismatch is reported when the
    // command is executed.
    EXPECT_THROW(extra->executeReader(), std::runtime_error);
    auto missing = db->LoadQuery("QGetLanguage");
    // SQLite by itself treats an unbound parameter as NULL and would simply find no row. The
    // exception keeps a forgotten parameter from looking like an empty result.
    EXPECT_THROW(missing->executeReader(), std::runtime_error);
    // A value is only ever data: quotes in it reach the database as text.
    auto hostile = db->LoadQuery("QGetLanguage");
    db->LoadParameters(*hostile, "IDLANGUAGE", "1 OR 1=1");
    auto reader = hostile->executeReader();
    // The value remains the text "1 OR 1=1", which is not a number and equals no language id. Were
    // it read as SQL, rows would come back.
    EXPECT_FALSE(reader.read());
    reader.close();
    db->CloseConnectionDB(hostile);
}

TEST_F(GameDBMQueries, OpeningAnOpenConnectionDoesNothing)
{
    db->OpenConnectionDB();
    // The address identifies the open database object, so comparing it after the second call shows
    // the connection was kept rather than replaced.
    SQLite::Database* first = &db->connection().database();
    db->OpenConnectionDB();
    EXPECT_EQ(&db->connection().database(), first);
    // Loaded only because closing the connection takes a command.
    auto cmd = db->LoadQuery("QueryLanguage");
    db->CloseConnectionDB(cmd);
}

TEST_F(GameDBMQueries, NullFlagsReadAsZero)
{
    // Flags are NOT NULL in the schema; a NULL reaching a reader still counts as "not set".
    EXPECT_THROW(exec(db->dbPath(), "UPDATE User SET RecommendedByCentre = NULL"), SQLite::Exception);
    db->OpenConnectionDB();
    // Built straight on a statement with literal NULLs, as the schema refuses to store one in the
    // flag. The reader takes ownership of the statement.
    DBReader reader(std::make_unique<SQLite::Statement>(db->connection().database(), "SELECT NULL, NULL"));
    ASSERT_TRUE(reader.read());
    // isNull still tells a NULL from a stored 0 or an empty text, which getInt and getString below
    // do not.
    EXPECT_TRUE(reader.isNull(0));
    EXPECT_EQ(reader.getInt(0), 0);
    EXPECT_EQ(reader.getString(1), "");
    reader.close();
}

namespace {

// Runs one query with its parameters and returns column 0 of every row as text.
std::vector<std::string> column0(GameDBM& db, char const* id, std::vector<std::pair<char const*, std::string>> const& parameters)
{
    // Opens and closes the connection within the call, so callers need none open and each call
    // sees what was written before it.
    db.OpenConnectionDB();
    auto cmd = db.LoadQuery(id);
    for (auto const& [name, value] : parameters)
        db.LoadParameters(*cmd, name, value);
    auto reader = cmd->executeReader();
    std::vector<std::string> rows;
    // A NULL in column 0 arrives as an empty string, so the number of entries still equals the
    // number of rows.
    while (reader.read())
        rows.push_back(reader.getString(0));
    reader.close();
    db.CloseConnectionDB(cmd);
    return rows;
}

// Same sequence as column0 for statements without a result set. Returns what executeNonQuery
// reports, which the tests compare with the number of rows the statement should touch.
int run(GameDBM& db, char const* id, std::vector<std::pair<char const*, std::string>> const& parameters)
{
    db.OpenConnectionDB();
    auto cmd = db.LoadQuery(id);
    for (auto const& [name, value] : parameters)
        db.LoadParameters(*cmd, name, value);
    int changed = cmd->executeNonQuery();
    db.CloseConnectionDB(cmd);
    return changed;
}

// Seven questions in chapter 1 (two of them also in the skipper pool), one in chapter 2 that is
// only in the professional pool, with texts in both languages, in place of the shipped course.
constexpr char const* kQuestions = R"(
    DELETE FROM SelectionAnswers; DELETE FROM TrueFalseAnswers; DELETE FROM SimulationAnswers; DELETE FROM OrderAnswers;
    DELETE FROM ConnectionAnswers; DELETE FROM QuestionTexts; DELETE FROM Questions;
    DELETE FROM LessonTexts; DELETE FROM Lessons; DELETE FROM ChapterTexts; DELETE FROM Chapters;
    INSERT INTO Chapters (OrderChapter, State, LastLessonView) VALUES (1, 2, 1), (2, 1, 1);
    INSERT INTO ChapterTexts VALUES (1, 1, 'Distress', 'd'), (1, 2, 'Socorro', 'd'), (2, 1, 'Routine calls', 'r'), (2, 2, 'Llamadas de rutina', 'r');
    INSERT INTO Lessons VALUES (1, 2, 'second'), (1, 1, 'first');
    INSERT INTO LessonTexts VALUES (1, 1, 1, 'Alerts'), (1, 1, 2, 'Alertas'), (1, 2, 1, 'Relays'), (1, 2, 2, 'Retransmisiones');
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
        INSERT INTO Questions (IdQuestion, Type, OrderChapter, InSkipperTrivia) SELECT i, 2, 1, i <= 2 FROM n;
    INSERT INTO Questions (IdQuestion, Type, OrderChapter, InProfessionalTrivia) VALUES (8, 1, 2, 1);
    INSERT INTO QuestionTexts (IdQuestion, IdLanguage, Text) SELECT IdQuestion, 1, 'Q' || IdQuestion FROM Questions;
    INSERT INTO QuestionTexts (IdQuestion, IdLanguage, Text) SELECT IdQuestion, 2, 'P' || IdQuestion FROM Questions;
    INSERT INTO SelectionAnswers VALUES (8, 2, 1, 'Channel 70', 1), (8, 1, 1, 'Channel 16', 0), (8, 1, 2, 'Canal 16', 0), (8, 2, 2, 'Canal 70', 1);
)";

}

TEST_F(GameDBMQueries, QuizDrawsTakeUnansweredQuestionsOfThePoolInTheLanguageGiven)
{
    // Replaces the course with known rows: questions 1 to 7 in chapter 1, of which 1 and 2 are in
    // the skipper pool, and question 8 in chapter 2. Texts are "Q" plus the id in language 1 and
    // "P" plus the id in language 2.
    exec(db->dbPath(), kQuestions);
    auto chapter1 = column0(*db, "QueryByChapter", { { "IDCHAPTER", "1" }, { "CQUESTIONS", "5" }, { "LANGUAGE", "1" } });
    EXPECT_EQ(chapter1.size(), 5u);

    // Mark the five drawn; the next draw finds the other two only.
    db->OpenConnectionDB();
    // Written out instead of calling column0 because two other columns are needed, the text in 1
    // and the question id in 3. The draw above marked nothing, so five questions are available
    // again.
    auto idsCmd = db->LoadQuery("QueryByChapter");
    db->LoadParameters(*idsCmd, "IDCHAPTER", "1");
    db->LoadParameters(*idsCmd, "CQUESTIONS", "5");
    db->LoadParameters(*idsCmd, "LANGUAGE", "2");
    auto reader = idsCmd->executeReader();
    std::vector<std::string> drawn;
    while (reader.read()) {
        // The user row still says language 1, so a "P" text shows that the parameter decides here
        // and not the stored language.
        EXPECT_EQ(reader.getString(1).substr(0, 1), "P") << "Spanish texts for language 2";
        drawn.push_back(reader.getString(3));
    }
    reader.close();
    db->CloseConnectionDB(idsCmd);
    ASSERT_EQ(drawn.size(), 5u);
    // Drawing does not mark a question; this update does, one row for each id.
    for (auto const& id : drawn)
        EXPECT_EQ(run(*db, "QueryUpdateAnswered", { { "ID", id } }), 1);
    // CQUESTIONS is an upper limit: five are asked for, but 7 - 5 = 2 remain.
    EXPECT_EQ(column0(*db, "QueryByChapter", { { "IDCHAPTER", "1" }, { "CQUESTIONS", "5" }, { "LANGUAGE", "1" } }).size(), 2u);

    // Clearing chapter 2's marks leaves chapter 1's; clearing all clears them.
    run(*db, "QueryUpdateAnswered", { { "ID", "8" } });
    // Question 8 is the only one in chapter 2, hence one changed row.
    EXPECT_EQ(run(*db, "QueryUpdateNotAnsweredChapter", { { "IDCHAPTER", "2" } }), 1);
    EXPECT_EQ(column0(*db, "QueryByChapter", { { "IDCHAPTER", "1" }, { "CQUESTIONS", "5" }, { "LANGUAGE", "1" } }).size(), 2u);
    run(*db, "QueryUpdateNotAnsweredAll", {});
    // Asks for 9, more than the chapter has, so all 7 must come back once the marks are cleared.
    EXPECT_EQ(column0(*db, "QueryByChapter", { { "IDCHAPTER", "1" }, { "CQUESTIONS", "9" }, { "LANGUAGE", "1" } }).size(), 7u);

    // The two trivia pools.
    EXPECT_EQ(column0(*db, "QueryForTriviaSkipper", { { "CQUESTIONS", "5" }, { "LANGUAGE", "1" } }).size(), 2u);
    // Only question 8 is in this pool, so there is one row. The "1" agrees with its Type, not with
    // its id.
    EXPECT_EQ(column0(*db, "QueryForTrivia", { { "CQUESTIONS", "5" }, { "LANGUAGE", "1" } }), std::vector<std::string> { "1" });
}

TEST_F(GameDBMQueries, CourseQueriesFollowTheStoredLanguageAndTheirOrder)
{
    exec(db->dbPath(), kQuestions);
    EXPECT_EQ(column0(*db, "QueryChapters", {}), (std::vector<std::string> { "2", "1" }));
    // The Lessons rows were inserted with the second lesson first, so this order has to come from
    // the query. It takes no language and follows the user row, set to 1 in SetUp.
    EXPECT_EQ(column0(*db, "QueryLessonByChapter", { { "IDCHAPTER", "1" } }), (std::vector<std::string> { "Alerts", "Relays" }));
    // "Channel 70" was inserted first but is answer 2, so the result is in answer order.
    EXPECT_EQ(column0(*db, "QuerySelectionAnswer", { { "IDQuestion", "8" }, { "LANGUAGE", "1" } }),
        (std::vector<std::string> { "Channel 16", "Channel 70" }));
    EXPECT_EQ(run(*db, "QueryUpdateLLView", { { "IDORDERLESSON", "2" }, { "IDCHAPTER", "1" } }), 1);

    // Changes the stored language between calls; the next query must pick it up without a new
    // manager.
    exec(db->dbPath(), "UPDATE User SET Language = 2");
    EXPECT_EQ(column0(*db, "QueryLessonByChapter", { { "IDCHAPTER", "1" } }), (std::vector<std::string> { "Alertas", "Retransmisiones" }));
    // 80 is the lowest score of the best band. Grades exist in both languages, so a single row
    // shows that the stored language narrows the result.
    EXPECT_EQ(column0(*db, "QueryGrade", { { "QCORRECTANS", "80" } }), std::vector<std::string> { "1" });
    // Reads the table directly to confirm the earlier update: lesson 2 was stored for chapter 1,
    // which started at 1.
    EXPECT_EQ(queryInt(db->dbPath(), "SELECT LastLessonView FROM Chapters WHERE OrderChapter = 1"), 2);
}

TEST_F(GameDBMQueries, ScenarioStatusIsMarkedAndReadByIndex)
{
    EXPECT_EQ(column0(*db, "QuerySceneStatus", { { "IDSCENARIO", "7" } }), std::vector<std::string> { "0" });
    EXPECT_EQ(run(*db, "QuerySceneResolved", { { "IDSCENARIO", "7" } }), 1);
    EXPECT_EQ(column0(*db, "QuerySceneStatus", { { "IDSCENARIO", "7" } }), std::vector<std::string> { "1" });
    // The neighbouring scenario keeps its 0, so the update touched only the id it was given.
    EXPECT_EQ(column0(*db, "QuerySceneStatus", { { "IDSCENARIO", "8" } }), std::vector<std::string> { "0" });
    // The title in the trainee's language; an id with no scenario gives no row, so the list shows
    // an empty title.
    EXPECT_EQ(column0(*db, "QuerySceneTitle", { { "IDSCENARIO", "7" } }).size(), 1u);
    // Shipped scenario ids run from 0 to 22, so 99 has no row.
    EXPECT_TRUE(column0(*db, "QuerySceneTitle", { { "IDSCENARIO", "99" } }).empty());
}
