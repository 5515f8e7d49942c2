/*
 * Wraps a prepared statement that it owns, so the rows outlive the command that made them. Each
 * access goes through statement(), which turns use after close() into an exception.
 */
#include "app/db/DBReader.h"

#include <SQLiteCpp/Column.h>

#include <stdexcept>

DBReader::DBReader(std::unique_ptr<SQLite::Statement> statement)
    : m_statement(std::move(statement))
{
}

DBReader::~DBReader() = default;
DBReader::DBReader(DBReader&&) noexcept = default;
DBReader& DBReader::operator=(DBReader&&) noexcept = default;

SQLite::Statement& DBReader::statement() const
{
    // Also the state of a reader that has been moved from.
    if (!m_statement)
        throw std::logic_error("database reader used after it was closed");
    return *m_statement;
}

// The first call reaches the first row, so it must come before any column is read. Once it has
// returned false, a further call throws.
bool DBReader::read() { return statement().executeStep(); }

int DBReader::getInt(int column) const
{
    auto value = statement().getColumn(column);
    return value.isNull() ? 0 : value.getInt();
}

long long DBReader::getInt64(int column) const
{
    auto value = statement().getColumn(column);
    return value.isNull() ? 0 : value.getInt64();
}

std::string DBReader::getString(int column) const
{
    auto value = statement().getColumn(column);
    return value.isNull() ? std::string() : value.getString();
}

bool DBReader::isNull(int column) const { return statement().getColumn(column).isNull(); }

int DBReader::fieldCount() const { return statement().getColumnCount(); }

void DBReader::close() { m_statement.reset(); }
