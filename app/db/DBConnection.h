#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <memory>

// A connection to one database file, made once and opened and closed around each use.
class DBConnection {
public:
    explicit DBConnection(std::filesystem::path path);
    ~DBConnection();
    DBConnection(DBConnection const&) = delete;
    DBConnection& operator=(DBConnection const&) = delete;

    // Opens the file for reading and writing unless already open. Never creates a missing file:
    // an absent database is an error, not an empty one.
    void open();
    // Closes the file; statements made on it must have been closed first.
    void close();
    bool isOpen() const { return m_database != nullptr; }

    std::filesystem::path const& path() const { return m_path; }
    // The open database (asserts that it is open).
    SQLite::Database& database();

private:
    std::filesystem::path m_path;
    std::unique_ptr<SQLite::Database> m_database;
};
