#include "app/db/DBConnection.h"

#include "engine/core/TextParsing.h"

#include <sqlite3.h>

#include <cassert>
#include <stdexcept>

DBConnection::DBConnection(std::filesystem::path path, Mode mode)
    : m_path(std::move(path))
    , m_mode(mode)
{
}

DBConnection::~DBConnection() = default;

void DBConnection::open()
{
    if (m_database)
        return;
    if (m_mode == Mode::ReadDamaged) {
        // Immutable: no lock is taken and no journal or write-ahead log beside the file is looked
        // for, so nothing in the data folder is opened but the file itself.
        m_database = std::make_unique<SQLite::Database>(readOnlyUri(m_path), SQLite::OPEN_READONLY | SQLite::OPEN_URI | SQLITE_OPEN_NOFOLLOW);
        m_database->setBusyTimeout(kBusyTimeoutMs);
        // With a writable schema a table whose entry cannot be parsed is left out instead of
        // failing every statement; the first statement after it still reports the failure.
        m_database->exec("PRAGMA writable_schema = ON");
        try {
            m_database->exec("SELECT count(*) FROM sqlite_master");
        } catch (SQLite::Exception const&) {
        }
        return;
    }
    // Never through a link: the trainee's database is the file in the data folder itself.
    m_database = std::make_unique<SQLite::Database>(m_path, SQLite::OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
    // Covers a second handle on the same file (the upgrade reads one file while writing the
    // other) without ever failing on a momentary lock.
    m_database->setBusyTimeout(kBusyTimeoutMs);
}

void DBConnection::close()
{
    m_database.reset();
}

SQLite::Database& DBConnection::database()
{
    assert(m_database && "DBConnection::database: the connection is not open");
    if (!m_database)
        throw std::logic_error("database connection to " + m_path.string() + " is not open");
    return *m_database;
}

std::string DBConnection::readOnlyUri(std::filesystem::path const& path)
{
    // An empty authority ("file://" then the absolute path) so that a path starting with two
    // slashes is not taken for a host name; '?', '#' and '%' in a folder name are escaped like
    // every other byte outside the unreserved set.
    std::string const absolute = std::filesystem::absolute(path).string();
    std::string keep(Engine::kUrlUnreserved);
    keep += '/';
    std::string const uri = "file://" + Engine::percentEncode(absolute, keep);
    return uri + "?mode=ro&immutable=1";
}
