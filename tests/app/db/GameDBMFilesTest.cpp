// The database files: first-run copy, version check, upgrade with the trainee's progress, and
// what an interrupted or failed copy or upgrade leaves behind.

#include "tests/support/AppTestSupport.h"
#include "tests/support/LoggedErrors.h"

#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"

#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

using namespace AppTest;
using FilePhase = GameDBM::FilePhase;

namespace {

// Reads the file whole. One that does not exist or cannot be opened gives an empty result and no
// error, so a comparison of two missing files passes.
std::vector<char> bytesOf(std::filesystem::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first value of the trainer's query `queryId` read through the trainer's own connection, as a
// session reads it; nothing when the query gives no row.
std::optional<int> readAsTheTrainer(GameDBM& db, std::string_view queryId)
{
    // Opens the connection by hand, since the checks here use the GameDBM itself without a
    // DBSession; the reader is closed before the connection it reads from.
    db.OpenConnectionDB();
    auto cmd = db.LoadQuery(queryId);
    auto reader = cmd->executeReader();
    std::optional<int> value;
    if (reader.read())
        value = reader.getInt(0);
    reader.close();
    db.CloseConnectionDB(cmd);
    return value;
}

// The order of a directory listing is not specified, so the names are sorted; the lists they are
// compared with must be sorted too, BRIMDATA before BRIMDATA.broken before BRIMDATA.broken.2.
std::vector<std::string> filesIn(std::filesystem::path const& folder)
{
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Course content that both database versions carry (in place of the shipped course), so that
// progress has rows to land on.
constexpr char const* kCourse = R"(
    DELETE FROM SelectionAnswers; DELETE FROM TrueFalseAnswers; DELETE FROM SimulationAnswers; DELETE FROM OrderAnswers;
    DELETE FROM ConnectionAnswers; DELETE FROM QuestionTexts; DELETE FROM Questions;
    DELETE FROM LessonTexts; DELETE FROM Lessons; DELETE FROM ChapterTexts; DELETE FROM Chapters;
    INSERT INTO Chapters (OrderChapter) VALUES (1), (2);
    INSERT INTO Lessons (OrderChapter, OrderLesson, Resource) VALUES (1, 1, 'a'), (1, 2, 'b'), (1, 3, 'c'), (2, 1, 'a'), (2, 2, 'b');
    INSERT INTO Questions (IdQuestion, Type, OrderChapter) VALUES (1, 2, 1), (2, 2, 1), (3, 2, 2);
)";

// The trainee's progress in the old file.
constexpr char const* kProgress = R"(
    UPDATE User SET Language = 2, FirstTimeView = 0, QualitySettings = 0, RecommendedByCentre = 1, User = 42, AppRate = 1, RunQty = 9;
    UPDATE Scenarios SET Resolved = 1 WHERE IdScenario IN (0, 3, 22);
    UPDATE Questions SET Marked = 1, Failed = 0 WHERE IdQuestion = 1;
    UPDATE Questions SET Marked = 1, Failed = 1 WHERE IdQuestion = 2;
    UPDATE Chapters SET LastLessonView = 3 WHERE OrderChapter = 1;
    UPDATE Chapters SET LastLessonView = 2 WHERE OrderChapter = 2;
)";

// A live database of version 1 with progress, and a shipped database of version 2.
class GameDBMUpgrade : public ::testing::Test {
protected:
    // Both files begin as the shipped one and get the same course, so their chapter, lesson and
    // question numbers match. The progress has to come after the course: its updates of questions
    // and chapters change rows that the course inserts, and would change nothing without them.
    void SetUp() override
    {
        std::filesystem::copy_file(shippedDatabase(), shipped.path() / GameDBM::dbName);
        exec(shipped.path() / GameDBM::dbName, std::string(kCourse) + "UPDATE DBVersion SET Version = 2;");
        std::filesystem::copy_file(shippedDatabase(), live());
        exec(live(), std::string(kCourse) + kProgress + "UPDATE DBVersion SET Version = 1;");
    }

    std::filesystem::path live() const { return data.path() / GameDBM::dbName; }
    // Version 2 is what the trainer asks for here, one above the live file, so a start with this
    // setup upgrades.
    GameDBM::Setup setup() const { return setupFor(data.path(), shipped.path(), 2); }

    // The old version number alone would not show a half-done upgrade, so a value of the User row
    // and one of the questions are read as well.
    void expectOldDatabaseIntact() const
    {
        ASSERT_TRUE(isWholeDatabase(live()));
        EXPECT_EQ(queryInt(live(), "SELECT Version FROM DBVersion"), 1);
        EXPECT_EQ(queryInt(live(), "SELECT RunQty FROM User"), 9);
        EXPECT_EQ(queryInt(live(), "SELECT Failed FROM Questions WHERE IdQuestion = 2"), 1);
    }

    void expectUpgradedWithProgress() const
    {
        ASSERT_TRUE(isWholeDatabase(live()));
        EXPECT_EQ(queryInt(live(), "SELECT Version FROM DBVersion"), 2);
        // Marked * 10 + Failed puts two flags into one number: question 1 is marked and not
        // failed, 10; question 2 is both, 11; question 3 was not touched, 0. The count of 3
        // resolved scenarios stands for the ids 0, 3 and 22.
        struct Case {
            char const* sql;
            int expected;
        } const cases[] = {
            { "SELECT Language FROM User", 2 },
            { "SELECT FirstTimeView FROM User", 0 },
            { "SELECT QualitySettings FROM User", 0 },
            { "SELECT RecommendedByCentre FROM User", 1 },
            { "SELECT User FROM User", 42 },
            { "SELECT AppRate FROM User", 1 },
            { "SELECT RunQty FROM User", 9 },
            { "SELECT count(*) FROM Scenarios WHERE Resolved = 1", 3 },
            { "SELECT Resolved FROM Scenarios WHERE IdScenario = 22", 1 },
            { "SELECT Marked * 10 + Failed FROM Questions WHERE IdQuestion = 1", 10 },
            { "SELECT Marked * 10 + Failed FROM Questions WHERE IdQuestion = 2", 11 },
            { "SELECT Marked * 10 + Failed FROM Questions WHERE IdQuestion = 3", 0 },
            { "SELECT LastLessonView FROM Chapters WHERE OrderChapter = 1", 3 },
            { "SELECT LastLessonView FROM Chapters WHERE OrderChapter = 2", 2 },
        };
        for (auto const& c : cases) {
            SCOPED_TRACE(c.sql);
            EXPECT_EQ(queryInt(live(), c.sql), c.expected);
        }
        // The live file stands alone: the working copies are gone, and an upgrade that succeeds
        // sets nothing aside.
        EXPECT_EQ(filesIn(data.path()), std::vector<std::string> { GameDBM::dbName });
    }

    TempFolder data;
    TempFolder shipped;
};

}

TEST(GameDBMFiles, FirstRunCopiesTheShippedFile)
{
    TempFolder data;
    auto setup = setupFor(data.path());
    int reads = 0;
    // Counts the reads on the way to the shipped file; the constructor must need just one, and the
    // copy must match byte for byte.
    setup.readShipped = [&reads](std::filesystem::path const& path) {
        ++reads;
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    GameDBM db(setup);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(bytesOf(data.path() / GameDBM::dbName), bytesOf(shippedDatabase()));
    EXPECT_EQ(filesIn(data.path()), std::vector<std::string> { GameDBM::dbName });
    EXPECT_FALSE(db.connection().isOpen());
}

TEST(GameDBMFiles, EqualOrHigherVersionLeavesTheLiveFileUntouched)
{
    // The setup asks for version 1, so 1 is the equal case and 5 the higher one. Comparing the
    // bytes also shows that the version check itself writes nothing.
    for (int liveVersion : { 1, 5 }) {
        SCOPED_TRACE(liveVersion);
        TempFolder data;
        auto live = data.path() / GameDBM::dbName;
        std::filesystem::copy_file(shippedDatabase(), live);
        exec(live, "UPDATE User SET RunQty = 7; UPDATE DBVersion SET Version = " + std::to_string(liveVersion));
        auto before = bytesOf(live);
        auto setup = setupFor(data.path(), {}, 1);
        setup.readShipped = [](std::filesystem::path const&) -> std::vector<std::uint8_t> {
            throw std::runtime_error("the shipped file must not be read");
        };
        GameDBM db(setup);
        EXPECT_EQ(bytesOf(live), before);
        EXPECT_EQ(queryInt(live, "SELECT RunQty FROM User"), 7);
    }
}

TEST(GameDBMFiles, ACopyThatFailsLeavesNoLiveFile)
{
    TempFolder data;
    auto setup = setupFor(data.path());
    // GameDBM calls the hook as it reaches each phase of its file work. A throw from it plays a
    // step that failed, and SIGKILL, in the tests below, a process that died there.
    setup.faultHook = [](FilePhase phase) {
        if (phase == FilePhase::CopyHalfWritten)
            throw std::runtime_error("disk full");
    };
    // With no older database to go on with, the failure leaves the constructor; a failed upgrade,
    // by contrast, is logged and the old file used.
    EXPECT_THROW(GameDBM db(setup), std::runtime_error);
    EXPECT_TRUE(filesIn(data.path()).empty());
}

TEST(GameDBMFiles, AProcessKilledDuringTheFirstCopyLeavesNoBrokenFile)
{
    for (auto phase : { FilePhase::CopyHalfWritten, FilePhase::CopyWritten }) {
        SCOPED_TRACE(static_cast<int>(phase));
        TempFolder data;
        auto setup = setupFor(data.path());
        setup.faultHook = [phase](FilePhase now) {
            // SIGKILL cannot be handled, so no destructor and no catch block tidies up: what is on
            // the disk at that moment stays there.
            if (now == phase)
                std::raise(SIGKILL);
        };
        // EXPECT_EXIT runs the statement in a child process, whose files this process can then
        // look at. The _Exit(0) is reached only if the phase never came; the child then ends
        // without the signal and the test fails.
        EXPECT_EXIT({ GameDBM db(setup); std::_Exit(0); }, ::testing::KilledBySignal(SIGKILL), "");
        // Holds after CopyWritten too: even a complete copy does not yet stand under the live
        // name.
        EXPECT_FALSE(std::filesystem::exists(data.path() / GameDBM::dbName));

        // The next start copies again and cleans up what the killed one left.
        GameDBM db(setupFor(data.path()));
        EXPECT_TRUE(isWholeDatabase(data.path() / GameDBM::dbName));
        EXPECT_EQ(filesIn(data.path()), std::vector<std::string> { GameDBM::dbName });
    }
}

TEST(GameDBMFiles, ALiveFileThatIsNoDatabaseIsSetAsideAndReplaced)
{
    struct Case {
        char const* name;
        std::size_t keep; // bytes of the shipped file left in the live file
    } const cases[] = {
        { "empty", 0 },
        { "a header only", 100 },
        { "cut short in the middle", 64 * 1024 },
    };
    auto shipped = bytesOf(shippedDatabase());
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        {
            // The inner block closes the stream, so the bytes are in the file before GameDBM opens
            // it.
            std::ofstream out(data.path() / GameDBM::dbName, std::ios::binary);
            out.write(shipped.data(), static_cast<std::streamsize>(c.keep));
        }
        GameDBM db(setupFor(data.path()));
        EXPECT_TRUE(isWholeDatabase(data.path() / GameDBM::dbName));
        EXPECT_EQ(bytesOf(data.path() / GameDBM::dbName), shipped);
        // The same length as was written, so the broken file was moved as it stood and not
        // rewritten.
        EXPECT_EQ(std::filesystem::file_size(data.path() / "BRIMDATA.broken"), c.keep);
    }
}

TEST_F(GameDBMUpgrade, LowerVersionCarriesEveryItemOfProgress)
{
    GameDBM db(setup());
    expectUpgradedWithProgress();
    // The connection the trainer uses sits on the live path, which now holds the new file.
    EXPECT_EQ(readAsTheTrainer(db, "QueryCheckDBVersion"), 2);
}

TEST_F(GameDBMUpgrade, WithoutStatusRowsOnlyTheUserRowIsCarried)
{
    exec(live(), "DELETE FROM Scenarios; DELETE FROM Questions; DELETE FROM Lessons; DELETE FROM Chapters;");
    GameDBM db(setup());
    EXPECT_EQ(queryInt(live(), "SELECT Version FROM DBVersion"), 2);
    EXPECT_EQ(queryInt(live(), "SELECT RunQty FROM User"), 9);
    EXPECT_EQ(queryInt(live(), "SELECT count(*) FROM Scenarios WHERE Resolved = 1"), 0);
    // The rows of the new file do not depend on those of the old: the 23 scenarios are the shipped
    // ones, all unresolved, and the last lesson is the default 1 and not the 3 of the old
    // progress.
    EXPECT_EQ(queryInt(live(), "SELECT count(*) FROM Scenarios"), 23);
    EXPECT_EQ(queryInt(live(), "SELECT LastLessonView FROM Chapters WHERE OrderChapter = 1"), 1);
}

TEST_F(GameDBMUpgrade, AFailedUpgradeKeepsTheOldDatabaseAndSaysWhy)
{
    TestSupport::LoggedErrors logged;
    auto errors = [&] {
        std::string all;
        for (auto const& line : logged.lines)
            all += line + "\n";
        return all;
    };
    // Each round runs on the folder the round before left, so a failure that changed the old
    // database or left a file behind would also show in the rounds after it.
    for (auto phase : { FilePhase::CopyHalfWritten, FilePhase::UpgradeUserSaved, FilePhase::UpgradeFilled }) {
        SCOPED_TRACE(static_cast<int>(phase));
        logged.lines.clear();
        auto failing = setup();
        failing.faultHook = [phase](FilePhase now) {
            if (now == phase)
                throw std::runtime_error("database is locked");
        };
        // Must not throw: the old database still works, so the cause goes to the log and the
        // trainer starts with version 1.
        GameDBM db(failing);
        EXPECT_NE(errors().find("database is locked"), std::string::npos) << errors();
        expectOldDatabaseIntact();
        EXPECT_EQ(filesIn(data.path()), std::vector<std::string> { GameDBM::dbName });
        // The trainer goes on with the old database.
        EXPECT_EQ(readAsTheTrainer(db, "QueryRunQty"), 9);
    }

    // The next start repeats the upgrade from a fresh copy.
    GameDBM db(setup());
    expectUpgradedWithProgress();
}

TEST_F(GameDBMUpgrade, AProcessKilledDuringTheUpgradeLeavesTheOldOrTheNewDatabase)
{
    // The folder is shared by the rounds, so from the second on the start also meets whatever the
    // killed one before it left. Even after UpgradeFilled the old file is still the live one, as
    // the new one takes its place later.
    for (auto phase : { FilePhase::CopyHalfWritten, FilePhase::CopyWritten, FilePhase::UpgradeUserSaved, FilePhase::UpgradeFilled }) {
        SCOPED_TRACE(static_cast<int>(phase));
        auto killed = setup();
        killed.faultHook = [phase](FilePhase now) {
            if (now == phase)
                std::raise(SIGKILL);
        };
        EXPECT_EXIT({ GameDBM db(killed); std::_Exit(0); }, ::testing::KilledBySignal(SIGKILL), "");
        expectOldDatabaseIntact();
    }
    GameDBM db(setup());
    expectUpgradedWithProgress();
}

namespace {

// Flips `mask` in the byte `offset` bytes after the first occurrence of `text` in the file.
void flipInFile(std::filesystem::path const& file, std::string const& text, std::size_t offset, int mask)
{
    auto bytes = bytesOf(file);
    auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    ASSERT_NE(at, bytes.end()) << text;
    // Opening for both reading and writing keeps the other bytes; an output stream alone would
    // empty the file.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(at - bytes.begin()) + static_cast<std::streamoff>(offset));
    // The mask is applied with XOR. Offset 7 in CHECK (IdUser = 1) is the I, and mask 0x01 makes
    // it H, so the column reads HdUser; offset 0 with mask 0x04 turns the C of CHECK into G.
    out.put(static_cast<char>(*(at + static_cast<std::ptrdiff_t>(offset)) ^ mask));
}

// A folder made at a given path, removed with its parent.
struct TempFolderIn {
    explicit TempFolderIn(std::filesystem::path folder)
        : m_path(std::move(folder))
    {
        std::filesystem::create_directories(m_path);
    }
    std::filesystem::path const& path() const { return m_path; }
    std::filesystem::path m_path;
};

// What the log said during one start.
struct LogCapture {
    LogCapture()
    {
        // The observer gets this object's address, so the object must stay where it is and the
        // destructor has to remove the observer before the address goes stale. The level is not
        // looked at, which lets an empty text mean that no message at all arrived.
        id = Engine::Log::addObserver([](void* context, Engine::LogLevel, std::string_view message) { static_cast<LogCapture*>(context)->text += std::string(message) + "\n"; }, this);
    }
    ~LogCapture() { Engine::Log::removeObserver(id); }
    int id;
    std::string text;
};

}

TEST(GameDBMFiles, WhatStandsInThePlaceOfTheDatabaseIsSetAsideNeverFollowed)
{
    // A folder, a link (to a database elsewhere, or to itself) and a pipe are never opened: each
    // is moved out of the way and the trainee starts from the shipped database.
    struct Case {
        char const* name;
        std::function<void(std::filesystem::path const& folder, std::filesystem::path const& outside)> make;
    } const cases[] = {
        { "a folder", [](auto const& folder, auto const&) { std::filesystem::create_directories(folder / "BRIMDATA" / "inside"); } },
        { "a link loop", [](auto const& folder, auto const&) { std::filesystem::create_symlink(folder / "BRIMDATA", folder / "BRIMDATA"); } },
        { "a link out of the data folder", [](auto const& folder, auto const& outside) { std::filesystem::create_symlink(outside, folder / "BRIMDATA"); } },
        { "a pipe", [](auto const& folder, auto const&) { ASSERT_EQ(::mkfifo((folder / "BRIMDATA").c_str(), 0600), 0); } },
        { "a leftover partial copy that is a full folder", [](auto const& folder, auto const&) { std::filesystem::create_directories(folder / "BRIMDATA.part" / "x"); } },
        { "a leftover upgrade file that is a folder", [](auto const& folder, auto const&) { std::filesystem::create_directories(folder / "BRIMDATATEMP"); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        TempFolder elsewhere;
        std::filesystem::path outside = elsewhere.path() / "someone-elses.db";
        std::filesystem::copy_file(shippedDatabase(), outside);
        auto before = bytesOf(outside);
        c.make(data.path(), outside);
        LogCapture log;
        GameDBM db(setupFor(data.path()));
        // symlink_status looks at the entry itself. Plain status would follow a link and take a
        // database elsewhere for a regular file in this folder.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data.path() / "BRIMDATA")));
        EXPECT_EQ(bytesOf(data.path() / "BRIMDATA"), bytesOf(shippedDatabase()));
        EXPECT_EQ(bytesOf(outside), before) << "nothing written through a link";
        EXPECT_NE(log.text.find("moved it to"), std::string::npos) << log.text;
        auto files = filesIn(data.path());
        // In the last two cases there is no live file at first: the second entry is then the
        // leftover that was moved out of the way.
        EXPECT_EQ(files.size(), 2u) << "the live file and the one set aside";
    }
}

TEST_F(GameDBMUpgrade, ADatabaseLackingWhatTheTrainerReadsIsRebuiltWithItsProgress)
{
    struct Case {
        char const* name;
        char const* damage;
        int runQty; // what the rebuilt file holds: the trainee's, or the shipped default
    } const cases[] = {
        { "empty DBVersion", "DELETE FROM DBVersion;", 9 },
        { "empty User", "DELETE FROM User;", 0 },
        { "no Labels table", "DROP TABLE Labels;", 9 },
        { "no Languages table", "DROP TABLE Languages;", 9 },
    };
    auto original = bytesOf(live());
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left a BRIMDATA.broken; if it stayed, the file set aside next would get
        // another name and the listing below would not match.
        for (auto const& name : filesIn(data.path()))
            std::filesystem::remove(data.path() / name);
        {
            std::ofstream out(live(), std::ios::binary);
            out.write(original.data(), static_cast<std::streamsize>(original.size()));
        }
        // The version is already the one asked for, so no upgrade is due and it is the missing
        // content alone that has to lead to the rebuild.
        exec(live(), std::string("UPDATE DBVersion SET Version = 2;") + c.damage);
        LogCapture log;
        GameDBM db(setup());
        ASSERT_TRUE(isWholeDatabase(live()));
        EXPECT_EQ(queryInt(live(), "SELECT Version FROM DBVersion"), 2);
        // With the User row gone there is no run count to carry, so the shipped 0 stands; the
        // resolved scenarios are in another table and survive in all four cases.
        EXPECT_EQ(queryInt(live(), "SELECT RunQty FROM User"), c.runQty);
        EXPECT_EQ(queryInt(live(), "SELECT count(*) FROM Scenarios WHERE Resolved = 1"), 3) << "progress kept";
        EXPECT_GT(queryInt(live(), "SELECT count(*) FROM Labels"), 0);
        EXPECT_EQ(filesIn(data.path()), (std::vector<std::string> { "BRIMDATA", "BRIMDATA.broken" }));
        EXPECT_NE(log.text.find("rebuilt"), std::string::npos) << log.text;
    }
}

TEST(GameDBMFiles, DamageTheQuickCheckMissesIsFoundAtOpen)
{
    // An index that no longer matches its table passes the quick check, not the full one.
    TempFolder data;
    std::filesystem::copy_file(shippedDatabase(), data.path() / "BRIMDATA");
    // The index is built on Text, then its entry in the schema table is rewritten to say
    // IdLanguage. Its contents now disagree with its definition; writable_schema is what lets an
    // UPDATE touch that table.
    exec(data.path() / "BRIMDATA", "CREATE INDEX LabelsByText ON Labels(Text);"
                                   "PRAGMA writable_schema = ON;"
                                   "UPDATE sqlite_master SET sql = 'CREATE INDEX LabelsByText ON Labels(IdLanguage)' WHERE name = 'LabelsByText';");
    // Makes sure the fixture does what the test is about: if the quick check already found the
    // damage, the test would say nothing about the full one.
    ASSERT_EQ(queryInt(data.path() / "BRIMDATA", "SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1);
    GameDBM db(setupFor(data.path()));
    EXPECT_EQ(bytesOf(data.path() / "BRIMDATA"), bytesOf(shippedDatabase()));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "BRIMDATA.broken"));
}

TEST(GameDBMFiles, ADataFolderThatCannotBeUsedIsReportedWithWhatToDo)
{
    TempFolder data;
    std::ofstream(data.path() / "afile") << "not a folder";
    struct Case {
        char const* name;
        std::filesystem::path folder;
        char const* says;
    } const cases[] = {
        { "a file", data.path() / "afile", "is a file, not a folder" },
        { "below a file", data.path() / "afile" / "deeper", "cannot be used: Not a directory" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain try instead of EXPECT_THROW, because the wording of the error is checked: it
        // must name the cause, and in both cases VHF_TRAINER_DATA.
        try {
            GameDBM db(setupFor(c.folder));
            ADD_FAILURE() << "no error";
        } catch (GameDBM::Unavailable const& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("VHF_TRAINER_DATA"), std::string::npos) << e.what();
        }
    }
    // A folder that is only missing is made, with its parents.
    GameDBM db(setupFor(data.path() / "none" / "deeper"));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "none" / "deeper" / GameDBM::dbName));
}

TEST(GameDBMFiles, AReadOnlyFolderIsReportedBeforeAnythingIsMoved)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    TempFolder data;
    std::ofstream(data.path() / "BRIMDATA") << "damaged";
    // Without the write permission the folder can be listed and its files opened, but nothing in
    // it made, renamed or removed. The damaged content gives the start a reason to try.
    std::filesystem::permissions(data.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_THROW(GameDBM db(setupFor(data.path())), GameDBM::Unavailable);
    // Given back before the checks, since the folder could not be emptied and removed at the end
    // of the test otherwise.
    std::filesystem::permissions(data.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(log.text.find("moved"), std::string::npos) << log.text;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "BRIMDATA"));
}

TEST(GameDBMFiles, ADamagedFileOfThisVersionIsSetAsideWithWhatProgressCanStillBeRead)
{
    // The trainee's progress, then one fault: a header byte, or a User table that no longer
    // holds what the trainer reads. Each start showed the problem screen for good.
    struct Case {
        char const* name;
        std::function<void(std::filesystem::path const& file)> damage;
        int language; // what the rebuilt file holds: the trainee's, or the shipped value
        int runQty;
    } const cases[] = {
        { "schema format byte 47 out of range",
            [](auto const& file) {
                // Byte 47 is the lowest byte of the schema format field at 44 to 47, so 0xff makes
                // its value at least 255.
                std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
                out.seekp(47);
                out.put(static_cast<char>(0xff));
            },
            2, 9 },
        { "RunQty renamed", [](auto const& file) { exec(file, "ALTER TABLE User RENAME COLUMN RunQty TO Runs;"); }, 2, 0 },
        { "User rewritten without most columns",
            [](auto const& file) { exec(file, "DROP TABLE User; CREATE TABLE User (Language INTEGER, Note TEXT); INSERT INTO User VALUES (2, 'x');"); }, 2, 0 },
        { "DBVersion rewritten", [](auto const& file) { exec(file, "DROP TABLE DBVersion; CREATE TABLE DBVersion (Release TEXT); INSERT INTO DBVersion VALUES ('5');"); }, 2, 9 },
        // A read-write reader calls the whole schema malformed; a read-only one reads every row.
        { "a flipped bit in a column name of the User table's CHECK text", [](auto const& file) { flipInFile(file, "CHECK (IdUser = 1)", 7, 0x01); }, 2, 9 },
        // The User table cannot be parsed at all: the other tables are still read.
        { "a flipped bit in the User table's CHECK keyword", [](auto const& file) { flipInFile(file, "CHECK (IdUser = 1)", 0, 0x04); }, -1, 0 },
        // The engine opens such a file read-only: the first setting saved would fail.
        { "write version byte 18 above 2", [](auto const& file) { flipInFile(file, "SQLite format 3", 18, 0x02); }, 2, 9 },
    };
    int const shippedLanguage = queryInt(shippedDatabase(), "SELECT Language FROM User");
    ASSERT_NE(shippedLanguage, 2) << "the fixture tells the trainee's language from the shipped one";
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder top;
        // The damaged file is read by a URI: what a folder's name holds must not be taken for a
        // part of it.
        TempFolderIn data(top.path() / "trainee's data ?mode=rw#%41 x");
        std::filesystem::path live = data.path() / "BRIMDATA";
        std::filesystem::copy_file(shippedDatabase(), live);
        // The progress goes in before the damage, because several of these files cannot be written
        // through SQLite afterwards.
        exec(live, "UPDATE User SET Language = 2, RunQty = 9; UPDATE Scenarios SET Resolved = 1 WHERE IdScenario IN (0, 3);");
        c.damage(live);
        {
            // The block ends the first GameDBM before the second start below, as one process ends
            // before the next begins.
            LogCapture log;
            GameDBM db(setupFor(data.path()));
            EXPECT_NE(log.text.find("moved it to"), std::string::npos) << log.text;
        }
        ASSERT_TRUE(isWholeDatabase(live));
        // -1 in the table means that the language cannot be read from the damaged User table, so
        // the shipped one is expected.
        EXPECT_EQ(queryInt(live, "SELECT Language FROM User"), c.language == -1 ? shippedLanguage : c.language);
        // The User row is carried column by column: with RunQty renamed, the language 2 is kept
        // and only the count falls back to 0.
        EXPECT_EQ(queryInt(live, "SELECT RunQty FROM User"), c.runQty);
        EXPECT_EQ(queryInt(live, "SELECT count(*) FROM Scenarios WHERE Resolved = 1"), 2) << "progress kept";
        EXPECT_EQ(filesIn(data.path()), (std::vector<std::string> { "BRIMDATA", "BRIMDATA.broken" }));

        // The next start finds a sound file and leaves it be.
        LogCapture again;
        GameDBM db(setupFor(data.path()));
        // An empty log shows that the repair was complete: the first start left nothing that the
        // second would have to report.
        EXPECT_EQ(again.text, "");
        EXPECT_EQ(filesIn(data.path()), (std::vector<std::string> { "BRIMDATA", "BRIMDATA.broken" }));
    }
}

TEST(GameDBMFiles, AProcessKilledWhileADamagedFileIsRebuiltKeepsTheDamagedFileForTheNextStart)
{
    // Until the fresh copy holds the progress, the damaged file stays where it was: the next
    // start finds it again and carries its progress over.
    TempFolder data;
    std::filesystem::path live = data.path() / "BRIMDATA";
    std::filesystem::copy_file(shippedDatabase(), live);
    exec(live, "UPDATE User SET Language = 2, RunQty = 9;");
    {
        std::fstream out(live, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(47);
        out.put(static_cast<char>(0xff));
    }
    auto damaged = bytesOf(live);
    // OldSetAside is not in the list, because by then the damaged file no longer has the live
    // name; that step is tried in the test of every rebuild step below.
    for (auto phase : { FilePhase::CopyHalfWritten, FilePhase::CopyWritten, FilePhase::UpgradeUserSaved, FilePhase::UpgradeFilled }) {
        SCOPED_TRACE(static_cast<int>(phase));
        auto killed = setupFor(data.path());
        killed.faultHook = [phase](FilePhase now) {
            if (now == phase)
                std::raise(SIGKILL);
        };
        EXPECT_EXIT({ GameDBM db(killed); std::_Exit(0); }, ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(bytesOf(live), damaged);
    }
    GameDBM db(setupFor(data.path()));
    EXPECT_EQ(queryInt(live, "SELECT RunQty FROM User"), 9);
    // A single .broken file after four killed starts: the damaged file is moved once, by the start
    // that gets through.
    EXPECT_EQ(filesIn(data.path()), (std::vector<std::string> { "BRIMDATA", "BRIMDATA.broken" }));
}

namespace {

// A live file with the trainee's progress: forty runs, Spanish, two exercises passed.
void makeLiveWithProgress(std::filesystem::path const& live)
{
    std::filesystem::copy_file(shippedDatabase(), live);
    exec(live, "UPDATE User SET Language = 2, RunQty = 40; UPDATE Scenarios SET Resolved = 1 WHERE IdScenario IN (0, 3);");
}

void expectProgressKept(std::filesystem::path const& live)
{
    ASSERT_TRUE(isWholeDatabase(live));
    EXPECT_EQ(queryInt(live, "SELECT RunQty FROM User"), 40);
    EXPECT_EQ(queryInt(live, "SELECT Language FROM User"), 2);
    EXPECT_EQ(queryInt(live, "SELECT count(*) FROM Scenarios WHERE Resolved = 1"), 2);
}

// A start that uses the database as the trainer does: it must be able to save a setting.
void startAndSave(std::filesystem::path const& folder)
{
    GameDBM db(setupFor(folder));
    // The session is declared after the database and so closes first. A file that opens but can
    // only be read gets through the constructor and fails at the execute below.
    DBSession session(db);
    session.execute("QueryUpdateRecommendedByCentre", { { "VALUE", 1 } });
}

}

TEST(GameDBMFiles, AStartCutShortAtAnyStepOfARebuildLosesNoProgress)
{
    // Each rebuild, killed or failing at each of its steps; the next start must find the old
    // file, or the rebuilt one, and never fall back to the shipped database.
    struct Recovery {
        char const* name;
        std::function<void(std::filesystem::path const& live, std::filesystem::path const& elsewhere)> damage;
        std::vector<FilePhase> steps;
    };
    std::vector<FilePhase> const all = { FilePhase::CopyHalfWritten, FilePhase::CopyWritten, FilePhase::UpgradeUserSaved, FilePhase::UpgradeFilled,
        FilePhase::OldSetAside };
    std::vector<FilePhase> withScratch = all;
    // SalvageWritten belongs to the recovery that reads a header the engine refuses through a
    // mended copy. Listing a step that a recovery never reaches would fail the test, as the hook
    // would then neither kill nor throw.
    withScratch.insert(withScratch.begin() + 2, FilePhase::SalvageWritten);
    Recovery const recoveries[] = {
        { "a salvage of a header the engine refuses", [](auto const& live, auto const&) { flipInFile(live, "SQLite format 3", 47, 0xf0); }, withScratch },
        { "a salvage of a file that fails its integrity check",
            [](auto const& live, auto const&) {
                exec(live, "CREATE INDEX LabelsByText ON Labels(Text); PRAGMA writable_schema = ON;"
                           "UPDATE sqlite_master SET sql = 'CREATE INDEX LabelsByText ON Labels(IdLanguage)' WHERE name = 'LabelsByText';");
            },
            all },
        { "a repair of a file without a table the trainer reads", [](auto const& live, auto const&) { exec(live, "DROP TABLE Labels;"); }, all },
        { "a rebuild of a file with a second name",
            [](auto const& live, auto const& elsewhere) {
                // After the two calls one file has two names, here and in the other folder.
                // Writing into the live file in place would change the other name's bytes as well,
                // which the check below on elsewhere would show.
                std::filesystem::rename(live, elsewhere);
                std::filesystem::create_hard_link(elsewhere, live);
            },
            all },
    };
    enum class Cut { Kill,
        Failure };
    for (auto const& recovery : recoveries) {
        // 21 recovery steps, 6 for the first and 5 for each of the other three, each cut in two
        // ways, make 42 runs, each in folders of its own.
        for (FilePhase step : recovery.steps) {
            for (Cut cut : { Cut::Kill, Cut::Failure }) {
                SCOPED_TRACE(std::string(recovery.name) + ", step " + std::to_string(static_cast<int>(step)) + (cut == Cut::Kill ? ", killed" : ", failing"));
                TempFolder data;
                TempFolder other;
                std::filesystem::path live = data.path() / "BRIMDATA";
                std::filesystem::path elsewhere = other.path() / "BRIMDATA";
                makeLiveWithProgress(live);
                recovery.damage(live, elsewhere);
                // Only the recovery with the hard link makes this file; for the others both
                // readings are empty and the comparison holds.
                auto outsideBefore = bytesOf(elsewhere);
                auto cutShort = setupFor(data.path());
                cutShort.faultHook = [step, cut](FilePhase now) {
                    if (now != step)
                        return;
                    if (cut == Cut::Kill)
                        std::raise(SIGKILL);
                    // Reached only for a failure, since SIGKILL ends the child inside raise().
                    throw std::runtime_error("no space left on device");
                };
                if (cut == Cut::Kill)
                    EXPECT_EXIT({ GameDBM db(cutShort); std::_Exit(0); }, ::testing::KilledBySignal(SIGKILL), "");
                else
                    EXPECT_THROW(GameDBM db(cutShort), std::runtime_error);

                // This start has no hook. It may find the old file still in place or, when the cut
                // came at OldSetAside, only the rebuilt copy beside the file set aside.
                startAndSave(data.path());
                expectProgressKept(live);
                EXPECT_EQ(filesIn(data.path()), (std::vector<std::string> { "BRIMDATA", "BRIMDATA.broken" }));
                EXPECT_EQ(bytesOf(elsewhere), outsideBefore) << "nothing written through a second name";
                LogCapture again;
                startAndSave(data.path());
                EXPECT_EQ(again.text, "") << "the next start leaves the rebuilt file be";
            }
        }
    }
}

namespace {

// A field of the database header, after its magic text (a file without it is not taken for a
// database at all).
struct HeaderField {
    char const* name;
    // Both ends are byte offsets in the file and both belong to the field: PageSize is 16 to 17,
    // two bytes.
    std::size_t first;
    std::size_t last;
    // Whether the database engine checks the field when it opens the file: every bit of it is
    // flipped in turn, and the lowest bit of each byte of the others.
    bool checked;
};

// GoogleTest finds this by argument lookup and prints the field's name for a parameter, where it
// would otherwise dump the bytes of the struct.
void PrintTo(HeaderField const& field, std::ostream* out) { *out << field.name; }

class GameDBMHeaderSweep : public ::testing::TestWithParam<HeaderField> { };

}

TEST_P(GameDBMHeaderSweep, ADamagedHeaderByteKeepsWhatAReaderCanStillRead)
{
    // The start reaches a database that saves the trainee's settings, with the progress, and so
    // does the next one.
    TempFolder pristine;
    makeLiveWithProgress(pristine.path() / "BRIMDATA");
    auto const original = bytesOf(pristine.path() / "BRIMDATA");
    HeaderField const field = GetParam();
    for (std::size_t offset = field.first; offset <= field.last; ++offset) {
        // PageCount, bytes 28 to 31, is checked and gives 4 x 8 = 32 rounds; FreeList, bytes 32 to
        // 39, is not and gives 8, one for bit 0 of each byte.
        for (int bit = 0; bit < (field.checked ? 8 : 1); ++bit) {
            SCOPED_TRACE("byte " + std::to_string(offset) + " bit " + std::to_string(bit));
            TempFolder data;
            std::filesystem::path live = data.path() / "BRIMDATA";
            auto bytes = original;
            // 1 << bit has just that bit set, and XOR flips it whatever it was: bit 3 turns 0x10
            // into 0x18.
            bytes[offset] = static_cast<char>(bytes[offset] ^ (1 << bit));
            {
                std::ofstream out(live, std::ios::binary);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
            ASSERT_NO_THROW(startAndSave(data.path()));
            expectProgressKept(live);
            // The second start works on the file the first one left, rebuilt or not, and must keep
            // the same progress.
            ASSERT_NO_THROW(startAndSave(data.path()));
            expectProgressKept(live);
        }
    }
}

// The fields follow one another without a gap from byte 16 to byte 99, the end of the 100-byte
// header; the 16 bytes of magic text before them are left out. Seven fields with 20 bytes are
// checked, 160 rounds, and the other 64 bytes give one each, 224 in all. The names become part of
// the test names, so they must be unique and fit for a C++ name.
INSTANTIATE_TEST_SUITE_P(GameDBMFiles, GameDBMHeaderSweep,
    ::testing::Values(HeaderField { "PageSize", 16, 17, true }, HeaderField { "FileFormatVersions", 18, 19, true }, HeaderField { "ReservedSpace", 20, 20, true },
        HeaderField { "PayloadFractions", 21, 23, true }, HeaderField { "ChangeCounter", 24, 27, false }, HeaderField { "PageCount", 28, 31, true },
        HeaderField { "FreeList", 32, 39, false }, HeaderField { "SchemaCookie", 40, 43, false }, HeaderField { "SchemaFormat", 44, 47, true },
        HeaderField { "CacheSize", 48, 51, false }, HeaderField { "AutoVacuum", 52, 55, false }, HeaderField { "TextEncoding", 56, 59, true },
        HeaderField { "UserVersion", 60, 63, false }, HeaderField { "IncrementalVacuum", 64, 67, false }, HeaderField { "ApplicationId", 68, 71, false },
        HeaderField { "Reserved", 72, 91, false }, HeaderField { "VersionValidFor", 92, 99, false }),
    [](::testing::TestParamInfo<HeaderField> const& field) { return std::string(field.param.name); });

TEST(GameDBMFiles, WhatStandsUnderTheNameOfASideFileIsSetAsideUnopened)
{
    // The database engine opens a journal, a write-ahead log and a shared-memory file beside the
    // live file by name. Whatever stands there that is not a plain file of the trainer's is moved
    // away before the live file is opened: nothing outside the data folder is written, nothing
    // waits on a pipe, and both starts save the trainee's settings with the progress kept.
    struct Kind {
        char const* name;
        std::function<bool(std::filesystem::path const& side, std::filesystem::path const& outside)> make; // false: cannot be made here
    } const kinds[] = {
        { "a pipe", [](auto const& side, auto const&) { return ::mkfifo(side.c_str(), 0600) == 0; } },
        { "a link to a file outside", [](auto const& side, auto const& outside) { std::filesystem::create_symlink(outside, side); return true; } },
        { "a dangling link", [](auto const& side, auto const& outside) { std::filesystem::create_symlink(outside.string() + ".none", side); return true; } },
        { "a link to a folder", [](auto const& side, auto const& outside) { std::filesystem::create_directory_symlink(outside.parent_path(), side); return true; } },
        { "a folder", [](auto const& side, auto const&) { return std::filesystem::create_directories(side / "inside"); } },
        { "a second name of a file outside", [](auto const& side, auto const& outside) { std::filesystem::create_hard_link(outside, side); return true; } },
        { "a socket",
            [](auto const& side, auto const&) {
                int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                // The >= keeps room for the zero that ends the string, which makes the strcpy
                // below fit. A longer path counts as a socket that cannot be made here.
                if (fd < 0 || side.string().size() >= sizeof address.sun_path)
                    return false;
                std::strcpy(address.sun_path, side.c_str());
                // bind() makes the entry in the folder, and the entry stays when the socket is
                // closed.
                bool made = ::bind(fd, reinterpret_cast<sockaddr const*>(&address), sizeof address) == 0;
                ::close(fd);
                return made;
            } },
        { "a device", [](auto const& side, auto const&) { return ::mknod(side.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; } },
    };
    // Three suffixes with eight kinds give 24 rounds. A kind the system refuses, such as a device
    // for a user without the right to make one, is named in the output and skipped, not failed.
    for (char const* suffix : { "-journal", "-wal", "-shm" }) {
        for (auto const& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + " as BRIMDATA" + suffix);
            TempFolder data;
            TempFolder other;
            std::filesystem::path live = data.path() / "BRIMDATA";
            std::filesystem::path side = data.path() / (std::string("BRIMDATA") + suffix);
            std::filesystem::path outside = other.path() / "someone-elses";
            std::ofstream(outside) << "someone else's file, not to be written";
            auto before = bytesOf(outside);
            makeLiveWithProgress(live);
            if (!kind.make(side, outside)) {
                std::cout << "(" << kind.name << " cannot be made here)\n";
                continue;
            }
            {
                LogCapture log;
                ASSERT_NO_THROW(startAndSave(data.path()));
                // The suffix .broken goes after the whole name, so a blocked BRIMDATA-wal becomes
                // BRIMDATA-wal.broken.
                EXPECT_NE(log.text.find("moved it to " + side.string() + ".broken"), std::string::npos) << log.text;
            }
            expectProgressKept(live);
            EXPECT_EQ(queryInt(live, "SELECT RecommendedByCentre FROM User"), 1);
            LogCapture again;
            ASSERT_NO_THROW(startAndSave(data.path()));
            EXPECT_EQ(again.text, "");
            expectProgressKept(live);
            EXPECT_EQ(bytesOf(outside), before) << "nothing written outside the data folder";
            // The target of the dangling link: opening the link for writing would have created it.
            EXPECT_FALSE(std::filesystem::exists(other.path() / "someone-elses.none"));
        }
    }
}

TEST_F(GameDBMUpgrade, AnOlderFileLackingAColumnTheUpgradeReadsIsRebuiltWithItsProgress)
{
    // The upgrade would fail at every start and keep a file the trainer's queries no longer fit.
    exec(live(), "ALTER TABLE User DROP COLUMN AppRate;");
    {
        // The log has to name the query that no longer fits, QueryGetUser, and report a rebuild.
        // That differs from an upgrade that fails for a passing reason, such as a locked database,
        // where the old file stays in use.
        LogCapture log;
        GameDBM db(setup());
        EXPECT_NE(log.text.find("QueryGetUser"), std::string::npos) << log.text;
        EXPECT_NE(log.text.find("rebuilt"), std::string::npos) << log.text;
    }
    EXPECT_EQ(queryInt(live(), "SELECT Version FROM DBVersion"), 2);
    EXPECT_EQ(queryInt(live(), "SELECT RunQty FROM User"), 9);
    EXPECT_EQ(queryInt(live(), "SELECT Language FROM User"), 2);
    EXPECT_EQ(queryInt(live(), "SELECT count(*) FROM Scenarios WHERE Resolved = 1"), 3);
    EXPECT_EQ(queryInt(live(), "SELECT LastLessonView FROM Chapters WHERE OrderChapter = 1"), 3);
    EXPECT_EQ(filesIn(data.path()), (std::vector<std::string> { "BRIMDATA", "BRIMDATA.broken" }));
    LogCapture again;
    GameDBM db(setup());
    EXPECT_EQ(again.text, "");
}

TEST(GameDBMFiles, AReadFailureAtAnyReadOfARebuildMovesNothingAndTheNextStartCarriesEverythingOver)
{
    // A read that fails is no damage: that start ends (on the problem screen) with every file as
    // it was, and the next start rebuilds with all the progress. Each read of each kind of
    // rebuild fails once in turn: the damaged file's bytes (an I/O error) and each kind of
    // progress (an I/O error, or the scratch copy that cannot be opened).
    struct Damage {
        char const* name;
        std::function<void(std::filesystem::path const&)> damage;
    } const damages[] = {
        { "a header the engine refuses, read through a mended copy", [](auto const& live) { flipInFile(live, "SQLite format 3", 47, 0xf0); } },
        { "a file that fails its integrity check",
            [](auto const& live) {
                exec(live, "CREATE INDEX LabelsByText ON Labels(Text); PRAGMA writable_schema = ON;"
                           "UPDATE sqlite_master SET sql = 'CREATE INDEX LabelsByText ON Labels(IdLanguage)' WHERE name = 'LabelsByText';");
            } },
        { "a write version the engine only reads", [](auto const& live) { flipInFile(live, "SQLite format 3", 18, 0x02); } },
    };
    for (auto const& damage : damages) {
        int failedReads = 0;
        // No limit is set, since the number of reads is not known beforehand: n goes up until a
        // start ends before its n-th read. The hook has then not fired, failed stays false and the
        // loop breaks.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(damage.name) + ", read " + std::to_string(n) + " fails");
            TempFolder data;
            std::filesystem::path live = data.path() / "BRIMDATA";
            makeLiveWithProgress(live);
            damage.damage(live);
            auto const before = bytesOf(live);
            auto const listing = filesIn(data.path());
            int reads = 0;
            bool failed = false;
            auto failing = setupFor(data.path());
            failing.faultHook = [&](FilePhase now) {
                // The || stops at the first true part, so reads counts only the two read phases;
                // with n = 3 the first two of them pass and the third fails.
                if ((now != FilePhase::DamagedRead && now != FilePhase::ProgressRead) || ++reads != n)
                    return;
                failed = true;
                if (now == FilePhase::DamagedRead)
                    throw std::system_error(EIO, std::generic_category(), "read");
                // A progress read fails with one of two SQLite errors by turns, even n with
                // SQLITE_CANTOPEN and odd n with SQLITE_IOERR.
                if (n % 2 == 0)
                    throw SQLite::Exception("unable to open database file", SQLITE_CANTOPEN);
                throw SQLite::Exception("disk I/O error", SQLITE_IOERR);
            };
            bool ended = false;
            try {
                GameDBM db(failing);
            } catch (std::exception const&) {
                ended = true;
            }
            if (!failed) {
                EXPECT_FALSE(ended);
                break;
            }
            ++failedReads;
            EXPECT_TRUE(ended) << "the start went on without what it could not read";
            EXPECT_EQ(filesIn(data.path()), listing) << "nothing moved, nothing left behind";
            EXPECT_EQ(bytesOf(live), before);
            ASSERT_NO_THROW(startAndSave(data.path()));
            expectProgressKept(live);
            EXPECT_EQ(filesIn(data.path()), (std::vector<std::string> { "BRIMDATA", "BRIMDATA.broken" }));
        }
        // Guards the open loop above: if the hook were no longer called for reads, the first round
        // would break at once and the test would pass without having tried one.
        EXPECT_GE(failedReads, 6) << damage.name << ": the header, the file's start and four kinds of progress at least";
    }
}

TEST(GameDBMFiles, ADatabaseTheTraineeMayNotReadSaysSoAndMovesNothing)
{
    // Left by a start as another user: every start would meet it again, so the screen says to mend
    // its permissions. Permissions do not bind the superuser, who runs the start as nobody.
    struct Case {
        char const* name;
        char const* file;
    } const cases[] = {
        { "the live file", "BRIMDATA" },
        { "a rebuilt copy found alone", "BRIMDATATEMP" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        std::filesystem::path const file = data.path() / c.file;
        makeLiveWithProgress(file);
        auto const before = bytesOf(file);
        // No permission for anyone, the owner included, so even the user who made the file cannot
        // open it.
        std::filesystem::permissions(file, std::filesystem::perms::none);
        int said[2];
        ASSERT_EQ(::pipe(said), 0);
        bool const superuser = ::geteuid() == 0;
        if (superuser) {
            // The folder and the file both go to the user the child becomes, so it is the file's
            // own permissions that stop the start and not the folder's owner.
            ASSERT_EQ(::chown(data.path().c_str(), 65534, 65534), 0);
            ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        }
        // An ordinary user needs no second process: child is set to 0 without a fork, and this
        // process runs the branch below itself and then goes on.
        pid_t const child = superuser ? ::fork() : 0;
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string text = "no error";
            // The group comes first, because after setuid() the process would no longer have the
            // right to change it.
            if (superuser && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                text = "cannot become nobody";
            else {
                try {
                    GameDBM db(setupFor(data.path()));
                } catch (GameDBM::Unavailable const& e) {
                    text = std::string(e.what()) + "\n" + e.spanish();
                } catch (std::exception const& e) {
                    text = std::string("not said as a file to mend: ") + e.what();
                }
            }
            (void)!::write(said[1], text.data(), text.size());
            // _exit ends the child without destructors, so it does not remove the folder the
            // parent still checks, and without going on to the other tests.
            if (superuser)
                ::_exit(0);
        }
        ::close(said[1]);
        std::string text;
        char buffer[512];
        // read() gives 0 only when every write end of the pipe is closed, which is why this
        // process closes its own first. Without a fork the text waits in the pipe's buffer
        // meanwhile, so it has to fit there.
        for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        ::close(said[0]);
        if (superuser)
            ::waitpid(child, nullptr, 0);
        EXPECT_NE(text.find("The database " + file.string() + " cannot be read (Permission denied)"), std::string::npos) << text;
        EXPECT_NE(text.find("Make it a file you can read and write, then start the trainer again"), std::string::npos) << text;
        EXPECT_NE(text.find("No se puede leer la base de datos " + file.string() + ". Motivo del sistema (en inglés): Permission denied."),
            std::string::npos)
            << text;
        EXPECT_EQ(filesIn(data.path()), std::vector<std::string> { c.file }) << "nothing moved";
        // Given back before the bytes are compared; bytesOf() would give an empty result for a
        // file it cannot open.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(bytesOf(file), before);
    }
}

TEST(GameDBMFiles, ARebuiltCopyLeftAloneIsNeverDeletedAndTheProgressItHoldsIsCarriedOver)
{
    // A start cut short after the old file was set aside leaves the rebuilt copy alone: the
    // trainee's only copy. One that is not sound as it is takes the live file's place with a
    // log line and is rebuilt as a damaged live file would be (the file set aside before it read
    // too); a stray journal or a linked log beside it is no part of it.
    struct Case {
        char const* name;
        std::function<void(std::filesystem::path const& copy, std::filesystem::path const& outside)> make;
        char const* said;
        std::vector<std::string> files;
    } const cases[] = {
        { "a copy cut to half its length, the old file set aside beside it",
            [](auto const& copy, auto const&) {
                // Half a copy cannot be relied on for all the progress, so the start also has the
                // older file set aside, whose only fault is the header byte. That file keeps the
                // name BRIMDATA.broken, and the half copy becomes BRIMDATA.broken.2.
                std::filesystem::resize_file(copy, std::filesystem::file_size(copy) / 2);
                std::filesystem::path old = copy.parent_path() / "BRIMDATA.broken";
                makeLiveWithProgress(old);
                flipInFile(old, "SQLite format 3", 47, 0xf0);
            },
            "is not sound", { "BRIMDATA", "BRIMDATA.broken", "BRIMDATA.broken.2" } },
        { "a copy with a damaged index",
            [](auto const& copy, auto const&) {
                exec(copy, "CREATE INDEX LabelsByText ON Labels(Text); PRAGMA writable_schema = ON;"
                           "UPDATE sqlite_master SET sql = 'CREATE INDEX LabelsByText ON Labels(IdLanguage)' WHERE name = 'LabelsByText';");
                // Here the older file is no database, so nothing can come from it and the progress
                // must be read from the copy itself.
                std::ofstream(copy.parent_path() / "BRIMDATA.broken") << "damaged";
            },
            "is not sound (it fails the database integrity check)", { "BRIMDATA", "BRIMDATA.broken", "BRIMDATA.broken.2" } },
        { "a sound copy with a stray journal",
            [](auto const& copy, auto const&) { std::ofstream(copy.string() + "-journal") << "not a journal of this copy"; },
            "is not sound (a -journal file stands beside it)", { "BRIMDATA" } },
        { "a sound copy with a linked write-ahead log",
            [](auto const& copy, auto const& outside) { std::filesystem::create_symlink(outside, copy.string() + "-wal"); },
            "is not sound (a -wal file stands beside it)", { "BRIMDATA" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        TempFolder other;
        // The copy holds the progress under this name and no BRIMDATA is there, so a start that
        // deleted it or took this for a first run would lose what the trainee did.
        std::filesystem::path copy = data.path() / "BRIMDATATEMP";
        std::filesystem::path outside = other.path() / "someone-elses";
        std::ofstream(outside) << "someone else's file, not to be written";
        auto const outsideBefore = bytesOf(outside);
        makeLiveWithProgress(copy);
        c.make(copy, outside);
        {
            LogCapture log;
            ASSERT_NO_THROW(startAndSave(data.path()));
            EXPECT_NE(log.text.find("the rebuilt copy " + copy.string() + " " + c.said), std::string::npos) << log.text;
        }
        expectProgressKept(data.path() / "BRIMDATA");
        // In the last two cases the copy itself is sound, so the live file ends up alone, with no
        // file set aside.
        EXPECT_EQ(filesIn(data.path()), c.files);
        EXPECT_EQ(bytesOf(outside), outsideBefore);
        LogCapture again;
        ASSERT_NO_THROW(startAndSave(data.path()));
        EXPECT_EQ(again.text, "") << "the next start leaves the database be";
    }
}

TEST(GameDBMFiles, ASecondTrainerOnTheFolderIsToldSoAndTouchesNothing)
{
    // The other trainer is another process: its lock on the folder is not this one's.
    TempFolder data;
    makeLiveWithProgress(data.path() / "BRIMDATA");
    // When no one holds the folder, a start tidies such a copy away, as the last check shows;
    // while the other trainer runs it must stay.
    std::ofstream(data.path() / "BRIMDATATEMP") << "the other trainer's copy, being filled";
    auto const listing = filesIn(data.path());
    // flock() ties the lock to this opening of the folder and not to the process, so the start
    // below, which opens the folder itself, is refused just as from another process.
    int other = ::open(data.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    try {
        GameDBM db(setupFor(data.path()));
        ADD_FAILURE() << "the second trainer opened the database";
    } catch (GameDBM::InUse const& e) {
        EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos) << e.what();
        EXPECT_NE(e.spanish().find("ya está abierto"), std::string::npos) << e.spanish();
    }
    EXPECT_EQ(filesIn(data.path()), listing);
    // The other one ends (however it ends, its lock goes with it): the next start runs.
    ::close(other);
    ASSERT_NO_THROW(startAndSave(data.path()));
    expectProgressKept(data.path() / "BRIMDATA");
    EXPECT_EQ(filesIn(data.path()), std::vector<std::string> { "BRIMDATA" });
}

TEST(GameDBMFailureCause, TheAdviceFollowsTheCause)
{
    using Cause = GameDBM::FailureCause;
    struct Case {
        std::function<void()> fail;
        Cause cause;
    } const cases[] = {
        { [] { throw SQLite::Exception("database or disk is full", SQLITE_FULL); }, Cause::DiskFull },
        { [] { throw std::system_error(ENOSPC, std::generic_category(), "cannot write BRIMDATATEMP.part"); }, Cause::DiskFull },
        { [] { throw SQLite::Exception("database is locked", SQLITE_BUSY); }, Cause::Busy },
        { [] { throw SQLite::Exception("database disk image is malformed", SQLITE_CORRUPT); }, Cause::Damaged },
        { [] { throw SQLite::Exception("disk I/O error", SQLITE_IOERR); }, Cause::Other },
        { [] { throw GameDBM::ReadFailure("cannot read BRIMDATA (Input/output error)"); }, Cause::Other },
    };
    for (auto const& c : cases) {
        // Each error is really thrown and caught as std::exception, so causeOf() has to tell the
        // kinds apart through the base class, as it must for a caller who caught it that way.
        try {
            c.fail();
        } catch (std::exception const& e) {
            SCOPED_TRACE(e.what());
            // A full disk is recognised both from SQLite and from the system's ENOSPC, while a
            // failed read counts as Other and not as Damaged, in line with the rule above that a
            // failed read is no damage.
            EXPECT_EQ(GameDBM::causeOf(e), c.cause);
        }
    }
}
