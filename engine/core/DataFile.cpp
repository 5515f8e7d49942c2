/*
 * Opens, reads and appends to files, accepting only a regular file with a single name. The opening
 * step judges the descriptor it already holds rather than the path, so a file swapped in under the
 * same name afterwards changes nothing. Whole-file reads and appends both go through that step,
 * and failures come back as an empty or false result with the reason in `why`.
 */
#include "engine/core/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

    // Why a file with this status is not opened, or nothing.
    std::optional<std::string> refusalOf(struct stat const& info)
    {
        if (!S_ISREG(info.st_mode))
            return std::string("it is ") + DataFile::kindName(info.st_mode) + ", not a plain file";
        if (info.st_nlink > 1)
            return "it has " + std::to_string(info.st_nlink) + " names (a hard link to a file that may lie outside the data folder)";
        return std::nullopt;
    }

}

char const* DataFile::kindName(unsigned mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}

DataFile::Handle::~Handle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

DataFile::Handle& DataFile::Handle::operator=(Handle&& other) noexcept
{
    // Assigning a handle to itself must not close the descriptor it is about to keep.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

DataFile::Handle DataFile::open(std::filesystem::path const& path, int flags, std::string& why, unsigned mode)
{
    why.clear();
    // Not blocking: a pipe with no one at its other end would hold the open for ever. Not
    // truncating either until the file has passed: a second name would be emptied first.
    bool truncate = (flags & O_TRUNC) != 0;
    int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        // Saved first, because the lstat below may overwrite errno.
        int error = errno;
        struct stat info { };
        // With O_NOFOLLOW a symbolic link fails to open with a general system error; looking at
        // the path itself lets the message say that it is a link.
        if (::lstat(path.c_str(), &info) == 0 && refusalOf(info))
            why = *refusalOf(info);
        else
            why = std::strerror(error);
        return {};
    }
    // From here the handle owns the descriptor, so each early return below closes it.
    Handle handle(fd);
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        return {};
    }
    if (auto refused = refusalOf(info)) {
        why = *refused;
        return {};
    }
    // A plain file: reads and writes wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (truncate && ::ftruncate(fd, 0) != 0) {
        why = std::strerror(errno);
        return {};
    }
    return handle;
}

std::optional<std::string> DataFile::refusal(std::filesystem::path const& path)
{
    struct stat info { };
    // A failed lstat of whatever kind counts as no refusal; the error is left for the opening
    // itself to meet.
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return refusalOf(info);
}

std::optional<std::vector<std::uint8_t>> DataFile::read(std::filesystem::path const& path, std::string& why)
{
    struct stat seen { };
    // An absent file is told from a failure by the empty `why`. Other lstat errors go on to the
    // open, which reports them.
    if (::lstat(path.c_str(), &seen) != 0 && errno == ENOENT) {
        why.clear();
        return std::nullopt;
    }
    Handle file = open(path, O_RDONLY, why);
    if (!file)
        return std::nullopt;
    return readFrom(file, std::numeric_limits<std::size_t>::max(), why);
}

std::optional<std::vector<std::uint8_t>> DataFile::readFrom(Handle const& file, std::size_t limit, std::string& why)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[16384];
    while (bytes.size() < limit) {
        // Never asks for more than the limit leaves: with a limit of 20000 and a full first read
        // of 16384, the second asks for 3616.
        ssize_t n = ::read(file.fd(), buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        // Zero bytes mean the end of the file, which is a normal finish, so an empty file gives an
        // empty vector rather than nothing.
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

bool DataFile::append(std::filesystem::path const& path, std::string const& bytes, std::string& why)
{
    Handle file = open(path, O_WRONLY | O_APPEND | O_CREAT, why);
    if (!file)
        return false;
    // A write may take only part of what it is offered: if 60 of 100 bytes go out, the next round
    // offers the other 40. Bytes written before a failure stay in the file, and empty input still
    // creates it.
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(file.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing could be written";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}
