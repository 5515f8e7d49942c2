/*
 * Helpers that point a database manager at files of the test's choosing, then change or read those
 * files directly. Each SQL helper opens its own connection on the path it is given and closes it
 * on return, so no handle outlasts a call. Errors from SQLite pass to the caller as exceptions,
 * except in the wholeness check, which turns them into false.
 */
#include "tests/support/AppTestSupport.h"

#include "app/GameManager.h"

#include "engine/core/Paths.h"

#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace AppTest {

std::filesystem::path shippedDatabase() { return Engine::Paths::resourceRoot() / GameDBM::dbName; }

void exec(std::filesystem::path const& file, std::string const& sql)
{
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    db.exec(sql);
}

int queryInt(std::filesystem::path const& file, std::string const& sql)
{
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    SQLite::Statement statement(db, sql);
    // An empty result throws, so a missing row can't be taken for a stored 0.
    if (!statement.executeStep())
        throw std::runtime_error("no row for: " + sql);
    return statement.getColumn(0).getInt();
}

GameDBM::Setup setupFor(std::filesystem::path const& dataFolder, std::filesystem::path const& shippedFolder, int versionToCheck)
{
    GameDBM::Setup setup;
    setup.dataFolder = dataFolder;
    setup.shippedFolder = shippedFolder.empty() ? Engine::Paths::resourceRoot() : shippedFolder;
    setup.versionToCheck = versionToCheck ? versionToCheck : GameManager::kExpectedDatabaseVersion;
    // Without a folder of the test's own, readShipped keeps the value a new Setup gives it.
    if (!shippedFolder.empty())
        setup.readShipped = [](std::filesystem::path const& path) {
            std::ifstream in(path, std::ios::binary);
            if (!in)
                throw std::runtime_error("no shipped file " + path.string());
            return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
    return setup;
}

bool isWholeDatabase(std::filesystem::path const& file)
{
    if (!std::filesystem::exists(file))
        return false;
    try {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        SQLite::Statement check(db, "PRAGMA integrity_check");
        if (!check.executeStep() || check.getColumn(0).getString() != "ok")
            return false;
        // An empty DBVersion gives false here; a missing one throws and ends in the catch.
        SQLite::Statement version(db, "SELECT Version FROM DBVersion");
        return version.executeStep();
    } catch (std::exception const&) {
        return false;
    }
}

}
