/*
 * Turns a text and its parameters into a bound statement. Both ways of running go through
 * prepare(), which makes a new statement each time, so a command can be run again.
 */
#include "app/db/DBCommand.h"

#include "app/db/DBConnection.h"

#include <set>
#include <stdexcept>

DBCommand::DBCommand(DBConnection& connection, std::string commandText, std::string queryId)
    : m_connection(&connection)
    , m_text(std::move(commandText))
    , m_queryId(std::move(queryId))
{
}

void DBCommand::addParameter(std::string name, std::string value)
{
    m_parameters.emplace_back(std::move(name), std::move(value));
}

std::unique_ptr<SQLite::Statement> DBCommand::prepare()
{
    // The hook runs before the checks, so a trace also shows commands that are then refused.
    if (executing)
        executing(*this);
    if (m_text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw std::runtime_error("database command '" + m_queryId + "' has no SQL text (unknown query id?)");
    auto statement = std::make_unique<SQLite::Statement>(m_connection->database(), m_text);
    std::set<std::string> bound;
    for (auto const& [name, value] : m_parameters) {
        std::string const marker = "@" + name;
        // SQLite numbers parameters from 1; index 0 means the SQL has no such name.
        int index = statement->getIndex(marker.c_str());
        if (index == 0)
            throw std::runtime_error("parameter " + name + " is not used by: " + m_text);
        statement->bind(index, value);
        bound.insert(name);
    }
    // Names are counted once, as SQLite does: giving A twice for SQL with @A and @B makes 1
    // against 2 and throws.
    if (static_cast<int>(bound.size()) != statement->getBindParameterCount())
        throw std::runtime_error("a parameter of this SQL was not given: " + m_text);
    return statement;
}

DBReader DBCommand::executeReader() { return DBReader(prepare()); }

int DBCommand::executeNonQuery()
{
    auto statement = prepare();
    return statement->exec();
}
