#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <memory>
#include <string>

// A connection to one database file, made once and opened and closed around each use.
class DBConnection {
public:
    enum class Mode {
        // The trainer's own reads and writes.
        ReadWrite,
        // Reading what is left of a damaged file: read-only and immutable, so the file and every
        // name beside it (a journal, a write-ahead log) stay untouched, and a table whose schema
        // entry no longer parses is skipped while the others are read.
        ReadDamaged,
    };

    // How long every connection to the trainer's files waits on a lock another handle holds
    // before it fails: long enough that a momentary lock never fails a read or a save.
    static constexpr int kBusyTimeoutMs = 5000;

    explicit DBConnection(std::filesystem::path path, Mode mode = Mode::ReadWrite);
    ~DBConnection();
    DBConnection(DBConnection const&) = delete;
    DBConnection& operator=(DBConnection const&) = delete;

    // Opens the file unless already open (for reading and writing unless made ReadDamaged). Never
    // creates a missing file: an absent database is an error, not an empty one.
    void open();
    // Closes the file; statements made on it must have been closed first.
    void close();
    bool isOpen() const { return m_database != nullptr; }

    std::filesystem::path const& path() const { return m_path; }
    Mode mode() const { return m_mode; }
    // The open database (asserts that it is open).
    SQLite::Database& database();

    // The SQLite URI of `path` opened read-only and immutable ("file:///...?mode=ro&immutable=1"),
    // every byte of the path that could be read as part of the URI percent-escaped.
    static std::string readOnlyUri(std::filesystem::path const& path);

private:
    std::filesystem::path m_path;
    Mode m_mode;
    std::unique_ptr<SQLite::Database> m_database;
};
