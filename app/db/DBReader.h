#pragma once

#include <SQLiteCpp/Statement.h>

#include <memory>
#include <string>

// The rows a query returns, read forward once.
class DBReader {
public:
    explicit DBReader(std::unique_ptr<SQLite::Statement> statement);
    ~DBReader();
    DBReader(DBReader&&) noexcept;
    DBReader& operator=(DBReader&&) noexcept;

    // Moves to the next row; false when there is none.
    bool read();
    // Column values of the current row. An integer column that holds NULL reads as 0 and a text
    // column as empty, so a missing flag counts as "not set".
    int getInt(int column) const;
    // The whole stored integer (a value past the int range reads as it is, not cut to 32 bits).
    long long getInt64(int column) const;
    std::string getString(int column) const;
    bool isNull(int column) const;
    int fieldCount() const;
    // Finishes the statement; reading afterwards is an error.
    void close();
    bool isClosed() const { return m_statement == nullptr; }

private:
    SQLite::Statement& statement() const;
    std::unique_ptr<SQLite::Statement> m_statement;
};
