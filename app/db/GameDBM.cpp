// The manager's face: the single instance, its making (which prepares the files) and the queries.
// The rest of the class lives beside it:
//   GameDBMRecovery.cpp  the data folder check, leftovers, side files, setting aside, the
//                        inspection of the live file (misfit), salvage and rebuild
//   GameDBMUpgrade.cpp   the version check, the shipped copy (persistDB), the upgrade (updateDB)
//                        and the carrying of the progress (copyProgress)
//   GameDBMFiles.h       the file steps both use: durable writes, renames, side files

#include "app/db/GameDBM.h"

#include "app/db/QueryCatalogue.h"

#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// A function-local static is made on first use, so it doesn't depend on the initialisation order
// of other globals.
std::unique_ptr<GameDBM>& instanceSlot()
{
    static std::unique_ptr<GameDBM> slot;
    return slot;
}

std::vector<std::uint8_t> readShippedResource(std::filesystem::path const& path)
{
    // With a root of /app/res, /app/res/db/x gives db/x and is read, while /app/other gives
    // ../other and is refused. An empty result means that no relative path exists.
    auto relative = path.lexically_relative(Engine::Paths::resourceRoot());
    if (relative.empty() || *relative.begin() == "..")
        throw std::runtime_error("shipped database " + path.string() + " is not under the resource root");
    return Engine::Resources::readBytes(relative.generic_string());
}

}

// The version counts only for the call that makes the instance; later calls return the existing
// one and ignore it. If the constructor throws, the slot stays empty and the next call tries
// again.
GameDBM& GameDBM::Instance(int versionToCheck)
{
    auto& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<GameDBM>(defaultSetup(versionToCheck));
    return *slot;
}

GameDBM& GameDBM::Instance()
{
    auto& slot = instanceSlot();
    if (!slot)
        throw std::logic_error("GameDBM::Instance: the database is used before the trainer's state opened it");
    return *slot;
}

void GameDBM::resetInstance() { instanceSlot().reset(); }

GameDBM& GameDBM::createInstance(Setup setup)
{
    auto& slot = instanceSlot();
    // The old manager goes before the new one prepares its files, so the two never work on the
    // same folder at once. References to the old one are invalid from here, and if the constructor
    // throws there is no instance at all.
    slot.reset();
    slot = std::make_unique<GameDBM>(std::move(setup));
    return *slot;
}

GameDBM::Setup GameDBM::defaultSetup(int versionToCheck)
{
    Setup setup;
    setup.dataFolder = Engine::Paths::dataFolder();
    setup.shippedFolder = Engine::Paths::resourceRoot();
    setup.versionToCheck = versionToCheck;
    return setup;
}

GameDBM::GameDBM(Setup setup)
    : m_setup(std::move(setup))
{
    // A reader supplied in the setup takes precedence over the resource reader.
    if (!m_setup.readShipped)
        m_setup.readShipped = readShippedResource;
    m_dbAuxPath = m_setup.dataFolder / dbNameAux;
    m_dbPath = m_setup.dataFolder / dbName;
    m_strPath = m_setup.shippedFolder / dbName;
    // Comes last because it needs the three paths and the reader set above.
    prepareFiles();
}

GameDBM::~GameDBM() = default;

void GameDBM::fault(FilePhase phase)
{
    if (m_setup.faultHook)
        m_setup.faultHook(phase);
}

void GameDBM::OpenConnectionDB() { m_dbconnCurrent->open(); }

std::unique_ptr<DBCommand> GameDBM::LoadQuery(std::string_view idQuery) { return LoadQuery(idQuery, *m_dbconnCurrent); }

// An id without SQL isn't refused here when its text comes back empty; the command throws when it
// is run. The executed hook is taken as it stands now, so setting it later doesn't reach commands
// already loaded.
std::unique_ptr<DBCommand> GameDBM::LoadQuery(std::string_view idQuery, DBConnection& conn)
{
    auto cmd = std::make_unique<DBCommand>(conn, querySql(idQuery), std::string(idQuery));
    if (executed)
        cmd->executing = executed;
    return cmd;
}

void GameDBM::LoadParameters(DBCommand& dbcmd, std::string parameter, std::string value)
{
    dbcmd.addParameter(std::move(parameter), std::move(value));
}

void GameDBM::CloseConnectionDB(std::unique_ptr<DBCommand>& dbcmd) { CloseConnectionDB(dbcmd, *m_dbconnCurrent); }

void GameDBM::CloseConnectionDB(std::unique_ptr<DBCommand>& dbcmd, DBConnection& conn)
{
    // The command goes first and the caller's pointer is left null. A DBReader owns its statement
    // separately, so it must be closed before this call.
    dbcmd.reset();
    conn.close();
}

// Sorts a failure by its exception type and code, never by its message; what it can't place is
// Other.
GameDBM::FailureCause GameDBM::causeOf(std::exception const& failure)
{
    if (auto const* sql = dynamic_cast<SQLite::Exception const*>(&failure)) {
        // SQLiteCpp uses -1 for errors it raises itself, without an SQLite result code. Masked, it
        // would become 255.
        if (sql->getErrorCode() == -1)
            return FailureCause::Other;
        // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
        // 517 & 0xff is 5, SQLITE_BUSY.
        switch (sql->getErrorCode() & 0xff) {
        case SQLITE_FULL:
            return FailureCause::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return FailureCause::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return FailureCause::Damaged;
        default:
            return FailureCause::Other;
        }
    }
    // File steps outside SQLite report through std::system_error. An exhausted quota has no
    // std::errc name, so its raw value is compared; it and a file over the size limit count as a
    // full disk.
    if (auto const* system = dynamic_cast<std::system_error const*>(&failure)) {
        if (system->code() == std::errc::no_space_on_device || system->code().value() == EDQUOT
            || system->code() == std::errc::file_too_large)
            return FailureCause::DiskFull;
    }
    return FailureCause::Other;
}

std::string GameDBM::querySql(std::string_view idQuery) { return QueryCatalogue::shipped()->sql(idQuery); }

std::vector<std::string> GameDBM::queryIds()
{
    std::vector<std::string> ids;
    for (auto const& query : QueryCatalogue::shipped()->queries())
        ids.push_back(query.id);
    return ids;
}
