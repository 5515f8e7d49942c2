#pragma once

#include "app/db/DBCommand.h"
#include "app/db/DBReader.h"

#include <SQLiteCpp/Transaction.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class DBConnection;
class GameDBM;

// One named parameter of a query. The SQL refers to it as @name; the value is always bound as text.
struct DBParameter {
    DBParameter(std::string_view parameterName, std::string text)
        : name(parameterName)
        , value(std::move(text))
    {
    }
    DBParameter(std::string_view parameterName, char const* text)
        : name(parameterName)
        , value(text)
    {
    }
    DBParameter(std::string_view parameterName, int number)
        : name(parameterName)
        , value(std::to_string(number))
    {
    }

    std::string_view name;
    std::string value;
};

// One use of the trainer's database, scoped: making the session opens the connection, and ending it
// finishes its statements and closes the connection on every way out of the scope, an exception
// included. Every query is the SQL of a query id from the query resource, prepared, with its
// parameters bound; no SQL text is ever put together from values.
//
//     DBSession session(GameDBM::Instance());
//     DBReader& rows = session.query(Constants::QUERY_GET_LANG, { { "IDLANGUAGE", 2 } });
//     while (rows.read()) ...
//     session.execute(Constants::QUERY_UPDATE_LANG, { { "IDLANGUAGE", 2 } });
//
// A connection that was already open when the session began is left open at its end: its opener
// closes it, and an inner session never closes it under an outer one's statements.
class DBSession {
public:
    // A session on the manager's live connection.
    explicit DBSession(GameDBM& db);
    // A session on another connection of the manager (the upgrade's two files).
    DBSession(GameDBM& db, DBConnection& connection);
    ~DBSession();
    DBSession(DBSession const&) = delete;
    DBSession& operator=(DBSession const&) = delete;

    // Runs query `id` and returns its rows, read forward once. The reader stays valid until the next
    // command of this session or the session's end; reading it later throws. Throws for an unknown
    // id and for parameters that do not match the SQL.
    DBReader& query(std::string_view id, std::initializer_list<DBParameter> parameters = {});
    // Runs statement `id` and returns the number of rows it changed. Throws like query().
    int execute(std::string_view id, std::initializer_list<DBParameter> parameters = {});
    // The same for parameters put together at run time (one row of a copy).
    int execute(std::string_view id, std::span<DBParameter const> parameters);
    // Begins a transaction, committed by its commit() and rolled back when it ends without one.
    SQLite::Transaction transaction();

    DBConnection& connection() const { return *m_connection; }

private:
    std::unique_ptr<DBCommand> command(std::string_view id, std::span<DBParameter const> parameters);
    void finishReader();

    GameDBM* m_db;
    DBConnection* m_connection;
    bool m_opened { false };
    // Every reader handed out, so a reference kept past its time throws instead of dangling.
    std::vector<std::unique_ptr<DBReader>> m_readers;
};
