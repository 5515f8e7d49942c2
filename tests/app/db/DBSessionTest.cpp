// The scoped use of the database: opened by the session, closed on every way out of it.

#include "tests/support/AppTestSupport.h"

#include "app/Constants.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace AppTest;

namespace {

// Each test gets its own database in its own folder. The members are destroyed in reverse order,
// so the database goes before the folder that holds its file.
class DBSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<GameDBM>(setupFor(data.path()));
        exec(db->dbPath(), "UPDATE User SET Language = 1"); // the labels follow the stored language
    }

    // True when no connection to the live file holds it: another one can take it for itself.
    bool fileIsFree() const
    {
        SQLite::Database other(db->dbPath(), SQLite::OPEN_READWRITE);
        try {
            // SQLite grants an exclusive transaction only when no other connection holds a lock on
            // the file; otherwise the command throws, and that is the answer false.
            other.exec("BEGIN EXCLUSIVE");
            other.exec("ROLLBACK");
            return true;
        } catch (SQLite::Exception const&) {
            return false;
        }
    }

    TempFolder data;
    std::unique_ptr<GameDBM> db;
};

}

TEST_F(DBSessionTest, EveryWayOutOfTheScopeClosesTheConnection)
{
    struct Case {
        char const* name;
        std::function<void(DBSession&)> use;
        bool throws;
    } const cases[] = {
        { "a read to the end", [](DBSession& s) { auto& r = s.query(Constants::QUERY_LABELS); while (r.read()) {} }, false },
        { "a read left half-way", [](DBSession& s) { s.query(Constants::QUERY_LABELS).read(); }, false },
        { "a throw between open and close", [](DBSession& s) {
             s.query(Constants::QUERY_LABELS).read();
             throw std::runtime_error("the caller gave up");
         },
            true },
        { "an unknown query id", [](DBSession& s) { s.query("QueryNoSuchThing"); }, true },
        { "a parameter the SQL does not name", [](DBSession& s) { s.execute(Constants::QUERY_UPDATE_RUNQTY, { { "RUNQTY", 1 }, { "EXTRA", 2 } }); }, true },
        { "a parameter left out", [](DBSession& s) { s.execute(Constants::QUERY_UPDATE_RUNQTY); }, true },
        { "a transaction left without commit", [](DBSession& s) {
             auto transaction = s.transaction();
             // Writes 7 inside the transaction; the check after the loop still expects 0, which
             // holds only if leaving the scope undid it.
             s.execute(Constants::QUERY_UPDATE_RUNQTY, { { "RUNQTY", 7 } });
             throw std::runtime_error("failed half-way");
         },
            true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        bool threw = false;
        try {
            // The session lives inside the try block, so its destructor has run, whether by a
            // normal end or by the throw, before the checks below look at the connection.
            DBSession session(*db);
            EXPECT_TRUE(db->connection().isOpen());
            c.use(session);
        } catch (std::exception const&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.throws);
        EXPECT_FALSE(db->connection().isOpen());
        EXPECT_TRUE(fileIsFree());
    }
    // The transaction given up on was rolled back.
    EXPECT_EQ(queryInt(db->dbPath(), "SELECT RunQty FROM User"), 0);
}

TEST_F(DBSessionTest, AWriteAfterAHalfReadIsStoredAndAnOldReaderRefusesToRead)
{
    {
        DBSession session(*db);
        DBReader& labels = session.query(Constants::QUERY_LABELS);
        ASSERT_TRUE(labels.read());
        // The 1 is the number of rows changed: User has a single row.
        EXPECT_EQ(session.execute(Constants::QUERY_UPDATE_RUNQTY, { { "RUNQTY", 5 } }), 1);
        // The write is in the file as soon as it ran, not only once the session ends.
        EXPECT_EQ(queryInt(db->dbPath(), "SELECT RunQty FROM User"), 5);
        // Running the next command ends the reader of the one before. The old reference then
        // throws on use and does not hand out rows or values of the newer query.
        EXPECT_THROW(labels.read(), std::logic_error);
        DBReader& language = session.query(Constants::QUERY_GET_LANG, { { "IDLANGUAGE", 2 } });
        ASSERT_TRUE(language.read());
        EXPECT_EQ(language.getString(1), "ES");
        EXPECT_THROW(labels.getString(0), std::logic_error);
    }
    EXPECT_FALSE(db->connection().isOpen());
}

TEST_F(DBSessionTest, AnInnerSessionLeavesTheOuterOnesConnectionOpen)
{
    DBSession outer(*db);
    DBReader& labels = outer.query(Constants::QUERY_LABELS);
    ASSERT_TRUE(labels.read());
    {
        DBSession inner(*db);
        // The write uses the inner session, so unlike a second command of the same session it
        // leaves the outer reader usable: the read after the block goes on with its rows.
        EXPECT_EQ(inner.execute(Constants::QUERY_UPDATE_RUNQTY, { { "RUNQTY", 3 } }), 1);
    }
    ASSERT_TRUE(db->connection().isOpen());
    EXPECT_TRUE(labels.read());
}

TEST_F(DBSessionTest, TheCommandsRunAreTracedWithTheirParameters)
{
    std::vector<std::string> ran;
    // The hook turns each command into one line, the query id followed by name=value for each
    // parameter, so a command without parameters leaves just its id.
    db->executed = [&](DBCommand const& cmd) {
        std::string line = cmd.queryId();
        for (auto const& [name, value] : cmd.parameters())
            line += " " + name + "=" + value;
        ran.push_back(line);
    };
    DBSession session(*db);
    session.query(Constants::QUERY_LANG);
    session.execute(Constants::QUERY_UPDATE_LANG, { { "IDLANGUAGE", "2" } });
    EXPECT_EQ(ran, (std::vector<std::string> { "QueryLanguage", "QueryUpdateLanguage IDLANGUAGE=2" }));
}

TEST(GameDBMInstance, IsMadeOnlyByWhoKnowsTheVersion)
{
    // The instance is shared by the whole process, so it is dropped at the start, to be sure
    // Instance() finds none, and again at the end, before the folder of its file is removed.
    GameDBM::resetInstance();
    EXPECT_THROW(GameDBM::Instance(), std::logic_error);
    TempFolder data;
    GameDBM& made = GameDBM::createInstance(setupFor(data.path()));
    EXPECT_EQ(&GameDBM::Instance(), &made);
    EXPECT_EQ(&GameDBM::Instance(12345), &made); // later calls do not make another
    GameDBM::resetInstance();
}
