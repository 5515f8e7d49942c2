#include "app/db/DBSession.h"

#include "app/db/DBConnection.h"
#include "app/db/GameDBM.h"

DBSession::DBSession(GameDBM& db)
    : DBSession(db, db.connection())
{
}

DBSession::DBSession(GameDBM& db, DBConnection& connection)
    : m_db(&db)
    , m_connection(&connection)
{
    if (!m_connection->isOpen()) {
        m_connection->open();
        m_opened = true;
    }
}

DBSession::~DBSession()
{
    // The statements go first: a connection closed under a live statement stays open in SQLite.
    finishReader();
    if (m_opened)
        m_connection->close();
}

void DBSession::finishReader()
{
    // A read left half-way would also hold back the commit of a later write on this connection.
    if (!m_readers.empty())
        m_readers.back()->close();
}

std::unique_ptr<DBCommand> DBSession::command(std::string_view id, std::span<DBParameter const> parameters)
{
    finishReader();
    auto cmd = m_db->LoadQuery(id, *m_connection);
    for (DBParameter const& parameter : parameters)
        m_db->LoadParameters(*cmd, std::string(parameter.name), parameter.value);
    return cmd;
}

DBReader& DBSession::query(std::string_view id, std::initializer_list<DBParameter> parameters)
{
    auto cmd = command(id, std::span(parameters.begin(), parameters.size()));
    m_readers.push_back(std::make_unique<DBReader>(cmd->executeReader()));
    return *m_readers.back();
}

int DBSession::execute(std::string_view id, std::initializer_list<DBParameter> parameters)
{
    return execute(id, std::span(parameters.begin(), parameters.size()));
}

int DBSession::execute(std::string_view id, std::span<DBParameter const> parameters)
{
    return command(id, parameters)->executeNonQuery();
}

SQLite::Transaction DBSession::transaction() { return SQLite::Transaction(m_connection->database()); }
