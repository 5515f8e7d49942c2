#pragma once

#include "app/db/DBReader.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class DBConnection;

// One SQL text with its named text parameters, run on one connection.
class DBCommand {
public:
    DBCommand(DBConnection& connection, std::string commandText, std::string queryId = {});

    std::string const& commandText() const { return m_text; }
    // The query id the text was loaded by (empty for a text given directly).
    std::string const& queryId() const { return m_queryId; }
    DBConnection& connection() const { return *m_connection; }

    // Appends a parameter; the SQL refers to it as @name. Values are always text.
    void addParameter(std::string name, std::string value);
    std::vector<std::pair<std::string, std::string>> const& parameters() const { return m_parameters; }

    // Runs the SQL and returns its rows. Throws when the text is empty (an unknown query id),
    // when a parameter is not named in the SQL, or when the SQL names one that was not given:
    // an unbound parameter would silently read as NULL.
    DBReader executeReader();
    // Runs a statement and returns the number of rows it changed.
    int executeNonQuery();

    // Called just before each execution (the manager's trace of what ran).
    std::function<void(DBCommand const&)> executing;

private:
    std::unique_ptr<SQLite::Statement> prepare();

    DBConnection* m_connection;
    std::string m_text;
    std::string m_queryId;
    std::vector<std::pair<std::string, std::string>> m_parameters;
};
