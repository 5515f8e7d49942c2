#pragma once

// The file steps GameDBM's recovery and upgrade share, internal to app/db: a crash at any moment
// must leave either the old or the new file under each name, never a broken one.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace GameDBMFiles {

// The side files the database engine opens by name beside a database.
inline constexpr char const* kSideFileSuffixes[] = { "-journal", "-wal", "-shm" };

// Throws a std::system_error with errno's code: "what path: the system's reason".
[[noreturn]] void throwErrno(std::string const& what, std::filesystem::path const& path);
// Whether a failure met while progress was read from an old file is a failure to read it (an I/O
// error, a file that cannot be opened, a lock, no memory), not damage in what it holds: a rebuild
// ends on it instead of going on without that progress.
bool readFailed(std::exception const& failure);
// Writes the bytes and flushes them to the disk before returning; `atPause` runs once the first
// `pauseAt` bytes are written.
void writeDurably(std::filesystem::path const& path, std::vector<std::uint8_t> const& bytes, std::size_t pauseAt,
    std::function<void()> const& atPause);
// Makes a rename in this folder survive a power cut.
void syncFolder(std::filesystem::path const& folder);
// Renames `from` over `to` and makes the rename durable; throws when it fails.
void renameInto(std::filesystem::path const& from, std::filesystem::path const& to);
// SQLite's side files of a database: a journal left by a crash beside a file that is then
// replaced would be "rolled back" into the new file and damage it.
void removeSideFiles(std::filesystem::path const& database);
std::filesystem::path sideFile(std::filesystem::path const& database, char const* suffix);
// The name a copy is written under before it is renamed over `target`.
std::filesystem::path partialPath(std::filesystem::path const& target);

}
