#include "app/db/DBConnection.h"

#include <sqlite3.h>

#include <cassert>
#include <stdexcept>

DBConnection::DBConnection(std::filesystem::path path)
    : m_path(std::move(path))
{
}

DBConnection::~DBConnection() = default;

void DBConnection::open()
{
    if (m_database)
        return;
    // Never through a link: the trainee's database is the file in the data folder itself.
    m_database = std::make_unique<SQLite::Database>(m_path, SQLite::OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
    // Five seconds covers a second handle on the same file (the upgrade reads one file while
    // writing the other) without ever failing on a momentary lock.
    m_database->setBusyTimeout(5000);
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
