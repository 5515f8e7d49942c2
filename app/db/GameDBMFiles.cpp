#include "app/db/GameDBMFiles.h"

#include "app/db/GameDBM.h"

#include "engine/core/DataFile.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace GameDBMFiles {

[[noreturn]] void throwErrno(std::string const& what, std::filesystem::path const& path)
{
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

bool readFailed(std::exception const& failure)
{
    if (dynamic_cast<GameDBM::ReadFailure const*>(&failure) || dynamic_cast<std::system_error const*>(&failure))
        return true;
    auto const* sql = dynamic_cast<SQLite::Exception const*>(&failure);
    // The library's own errors (-1: a column out of range) come from what the file holds.
    if (!sql || sql->getErrorCode() == -1)
        return false;
    switch (sql->getErrorCode() & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // a schema entry that no longer parses, a table or column not there
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_SCHEMA:
    case SQLITE_TOOBIG:
        return false;
    default:
        return true;
    }
}

void writeDurably(std::filesystem::path const& path, std::vector<std::uint8_t> const& bytes, std::size_t pauseAt,
    std::function<void()> const& atPause)
{
    std::string why;
    Engine::DataFile::Handle file = Engine::DataFile::open(path, O_WRONLY | O_CREAT | O_TRUNC, why);
    if (!file)
        throw std::runtime_error("cannot create " + path.string() + ": " + why);
    // The handle closes the file on every way out; the message is made before it does, so the
    // reason is the failed call's own.
    auto writeRange = [&](std::size_t from, std::size_t to) {
        while (from < to) {
            ssize_t n = ::write(file.fd(), bytes.data() + from, to - from);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwErrno("cannot write", path);
            // Nothing written and no error: the disk takes no more (a loop here would never end).
            if (n == 0)
                throw std::system_error(ENOSPC, std::generic_category(), "cannot write " + path.string() + " (nothing could be written)");
            from += static_cast<std::size_t>(n);
        }
    };
    writeRange(0, pauseAt);
    atPause();
    writeRange(pauseAt, bytes.size());
    if (::fsync(file.fd()) != 0)
        throwErrno("cannot flush", path);
    if (::close(file.release()) != 0)
        throwErrno("cannot close", path);
}

void syncFolder(std::filesystem::path const& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void renameInto(std::filesystem::path const& from, std::filesystem::path const& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throwErrno("cannot move " + from.string() + " to", to);
    syncFolder(to.parent_path());
}

void removeSideFiles(std::filesystem::path const& database)
{
    std::error_code ec;
    for (char const* suffix : kSideFileSuffixes)
        std::filesystem::remove(sideFile(database, suffix), ec);
}

std::filesystem::path sideFile(std::filesystem::path const& database, char const* suffix)
{
    std::filesystem::path side = database;
    side += suffix;
    return side;
}

std::filesystem::path partialPath(std::filesystem::path const& target)
{
    std::filesystem::path partial = target;
    partial += ".part";
    return partial;
}

}
