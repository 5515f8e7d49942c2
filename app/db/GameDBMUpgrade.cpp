// The upgrade of a live file of an older version: the shipped copy, the trainee's progress carried
// into it (also what a rebuild carries out of a damaged file) and the rename that puts it in place.

#include "app/db/GameDBM.h"
#include "app/db/GameDBMFiles.h"

#include "app/db/DBSession.h"

#include "engine/core/Log.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

using GameDBMFiles::partialPath;
using GameDBMFiles::removeSideFiles;
using GameDBMFiles::renameInto;
using GameDBMFiles::writeDurably;

void GameDBM::upgrade()
{
    try {
        persistDB(m_dbAuxPath, m_strPath);
        m_dbconnNew = std::make_unique<DBConnection>(m_dbAuxPath);
        updateDB(m_dbPath, m_dbAuxPath);
        m_dbconnNew.reset();
        m_dbconnCurrent->close();
    } catch (std::exception const& e) {
        // The live file is untouched until the final rename, so the trainee keeps the old
        // database and the next start tries the upgrade again from a fresh shipped copy.
        Engine::Log::error(std::string("GameDBM: database upgrade failed, keeping the old database: ") + e.what());
        m_dbconnNew.reset();
        m_dbconnCurrent->close();
        std::error_code ec;
        std::filesystem::remove(m_dbAuxPath, ec);
        removeSideFiles(m_dbAuxPath);
    }
}

void GameDBM::persistDB(std::filesystem::path const& pathCurrent, std::filesystem::path const& pathNew)
{
    std::vector<std::uint8_t> bytes = m_setup.readShipped(pathNew);
    if (bytes.empty())
        throw std::runtime_error("shipped database " + pathNew.string() + " is empty");
    std::filesystem::path partial = partialPath(pathCurrent);
    try {
        writeDurably(partial, bytes, bytes.size() / 2, [this] { fault(FilePhase::CopyHalfWritten); });
        fault(FilePhase::CopyWritten);
        removeSideFiles(pathCurrent);
        renameInto(partial, pathCurrent);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(partial, ec);
        throw;
    }
}

int GameDBM::checkDBVersion(DBConnection& conn)
{
    DBSession session(*this, conn);
    DBReader& reader = session.query("QueryCheckDBVersion");
    if (!reader.read())
        throw std::runtime_error("database " + conn.path().string() + " reports no version");
    return reader.getInt(0);
}

void GameDBM::updateDB(std::filesystem::path const& pathCurrent, std::filesystem::path const& pathNew)
{
    DBConnection& oldConn = *m_dbconnCurrent;
    DBConnection& newConn = *m_dbconnNew;
    if (oldConn.path() != pathCurrent || newConn.path() != pathNew)
        throw std::logic_error("GameDBM::updateDB: the connections are not on the files given");
    copyProgress(oldConn, newConn, false);

    // 5. Only a complete, closed upgrade file replaces the live one, in one rename.
    newConn.close();
    oldConn.close();
    fault(FilePhase::UpgradeFilled);
    removeSideFiles(pathCurrent);
    renameInto(pathNew, pathCurrent);
}

void GameDBM::copyProgress(DBConnection& oldConn, DBConnection& newConn, bool bestEffort)
{
    // In a repair, each kind of progress that cannot be read is left at the shipped default. A
    // failure to write the new file always ends the copy: the new file would otherwise take the
    // old one's place without the progress.
    auto step = [&](char const* what, auto&& read, auto&& write) {
        std::vector<std::vector<int>> rows;
        if (!bestEffort) {
            rows = read();
        } else {
            try {
                rows = read();
            } catch (std::exception const& e) {
                // Only damage loses a kind of progress: a read that failed ends the repair, and
                // the next start reads the old file again.
                if (GameDBMFiles::readFailed(e))
                    throw;
                Engine::Log::error(std::string("GameDBM: the ") + what + " could not be carried over: " + e.what());
                return;
            }
        }
        write(rows);
    };

    // Reads everything of one kind from the old file, then writes it to the new one, one
    // statement per row; each write step is one transaction so the copy costs one flush per step.
    auto readRowsOf = [&](DBConnection& conn, char const* query, int columns) {
        std::vector<std::vector<int>> rows;
        DBSession session(*this, conn);
        DBReader& reader = session.query(query);
        while (reader.read()) {
            std::vector<int> row;
            for (int c = 0; c < columns; ++c)
                row.push_back(reader.getInt(c));
            rows.push_back(std::move(row));
        }
        return rows;
    };
    auto readRows = [&](char const* query, int columns) {
        fault(FilePhase::ProgressRead);
        return readRowsOf(oldConn, query, columns);
    };
    auto writeRows = [&](char const* query, std::vector<char const*> const& names, std::vector<std::vector<int>> const& rows,
                         std::vector<int> const& order) {
        DBSession session(*this, newConn);
        auto transaction = session.transaction();
        for (auto const& row : rows) {
            std::vector<DBParameter> parameters;
            for (std::size_t i = 0; i < names.size(); ++i)
                parameters.emplace_back(names[i], row[static_cast<std::size_t>(order[i])]);
            session.execute(query, parameters);
        }
        transaction.commit();
    };

    // 1. The trainee's row: LANGUAGE, FirstTimeView, QualitySettings, RecommendedByCentre, User,
    //    AppRate, RunQty, saved with User bound last.
    auto readUser = [&] {
        std::vector<std::vector<int>> user;
        try {
            user = readRows("QueryGetUser", 7);
        } catch (std::exception const& e) {
            if (!bestEffort || GameDBMFiles::readFailed(e))
                throw;
            // A column renamed or dropped: each setting that can still be read is kept, the
            // others take the shipped value.
            user = readRowsOf(newConn, "QueryGetUser", 7);
            if (user.empty())
                throw;
            user.resize(1);
            char const* const columns[] = { "Language", "FirstTimeView", "QualitySettings", "RecommendedByCentre", "User", "AppRate", "RunQty" };
            std::string lost;
            oldConn.open();
            for (int c = 0; c < 7; ++c) {
                try {
                    SQLite::Statement one(oldConn.database(), std::string("SELECT ") + columns[c] + " FROM User LIMIT 1");
                    if (one.executeStep())
                        user[0][static_cast<std::size_t>(c)] = one.getColumn(0).getInt();
                } catch (SQLite::Exception const& column) {
                    if (GameDBMFiles::readFailed(column)) {
                        oldConn.close();
                        throw;
                    }
                    lost += lost.empty() ? columns[c] : std::string(", ") + columns[c];
                }
            }
            oldConn.close();
            Engine::Log::error("GameDBM: the trainee's " + lost + " could not be read and take the shipped value");
        }
        if (user.empty())
            throw std::runtime_error("the live database has no trainee row");
        user.resize(1);
        return user;
    };
    step("trainee's settings", readUser, [&](auto const& user) {
        writeRows("QuerySaveUser", { "LANGUAGE", "FirstTimeView", "QualitySettings", "RecommendedByCentre", "AppRate", "RunQty", "User" },
            user, { 0, 1, 2, 3, 5, 6, 4 });
    });
    fault(FilePhase::UpgradeUserSaved);

    // 2. to 4. Resolved scenarios, question marks, last lesson viewed per chapter.
    step(
        "resolved scenarios", [&] { return readRows("QueryGetScenariosStatus", 2); },
        [&](auto const& rows) { writeRows("QuerySaveScenarioStatus", { "Id", "Resolved" }, rows, { 0, 1 }); });
    step(
        "question marks", [&] { return readRows("QueryGetQuestionsStatus", 3); },
        [&](auto const& rows) { writeRows("QuerySaveQuestionStatus", { "Question", "Marked", "Failed" }, rows, { 0, 1, 2 }); });
    step(
        "lessons viewed", [&] { return readRows("QueryGetChaptersStatus", 2); },
        [&](auto const& rows) { writeRows("QuerySaveChapterStatus", { "Chapter", "LastLessonView" }, rows, { 0, 1 }); });
    newConn.close();
    oldConn.close();
}
