#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Opening the trainer's own files in its data folder (the log, the analytics events, the
// trainee's database, the settings). Only a plain file is opened there, or a new one made:
// never through a symbolic link, never a pipe, device, socket or folder (a pipe would stall the
// trainer at its first write), and never a file with more than one name (a hard link writes
// through to a file outside the folder). Opening never blocks.
class DataFile {
public:
    // The open file; closed on destruction.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(int fd)
            : m_fd(fd)
        {
        }
        ~Handle();
        Handle(Handle&& other) noexcept
            : m_fd(other.release())
        {
        }
        Handle& operator=(Handle&& other) noexcept;
        Handle(Handle const&) = delete;
        Handle& operator=(Handle const&) = delete;

        int fd() const { return m_fd; }
        explicit operator bool() const { return m_fd >= 0; }
        int release()
        {
            int fd = m_fd;
            m_fd = -1;
            return fd;
        }

    private:
        int m_fd { -1 };
    };

    // Opens `path` with the open(2) `flags` (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...) and, for
    // a new file, `mode`. An empty handle when the file is refused or cannot be opened; `why`
    // then says so in words fit for the log ("it is a pipe, not a plain file").
    static Handle open(std::filesystem::path const& path, int flags, std::string& why, unsigned mode = 0644);

    // Why `path` may not be opened as a file of the data folder, or nothing when it is a plain
    // file with one name or absent: for files another library opens by name (the database).
    static std::optional<std::string> refusal(std::filesystem::path const& path);

    // "a folder", "a link", "a pipe", "a socket" or "a device": what a file of this st_mode is
    // when it is not a plain file.
    static char const* kindName(unsigned mode);

    // The whole of a file of the data folder; nothing when it is absent, refused or unreadable
    // (`why` says which; empty when absent).
    static std::optional<std::vector<std::uint8_t>> read(std::filesystem::path const& path, std::string& why);
    // Up to `limit` bytes from where an open file stands, read to its end or the limit; nothing with
    // `why` when a read fails.
    static std::optional<std::vector<std::uint8_t>> readFrom(Handle const& file, std::size_t limit, std::string& why);
    // Appends `bytes` in one write; false with `why` when the file is refused or the write fails.
    static bool append(std::filesystem::path const& path, std::string const& bytes, std::string& why);
};

}
