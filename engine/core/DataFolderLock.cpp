#include "engine/core/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace {

    // The folder as the file system names it: one lock whatever path leads there.
    using FolderId = std::pair<dev_t, ino_t>;

    struct Holds {
        std::mutex mutex;
        std::map<FolderId, std::weak_ptr<DataFolderLock>> byFolder;
    };

    Holds& holds()
    {
        static Holds* all = new Holds; // never destroyed: holds may end during exit
        return *all;
    }

}

DataFolderLock::DataFolderLock(int fd)
    : m_fd(fd)
{
}

DataFolderLock::~DataFolderLock() { ::close(m_fd); }

std::shared_ptr<DataFolderLock> DataFolderLock::hold(std::filesystem::path const& folder, Result& result, std::string& why)
{
    result = Result::NotLocked;
    // Close-on-exec: a program the trainer starts (a browser, a mail client) must not keep the
    // folder locked after the trainer ends.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("the data folder cannot be opened: ") + std::strerror(errno);
        return {};
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        why = std::string("the data folder cannot be looked at: ") + std::strerror(errno);
        ::close(fd);
        return {};
    }
    Holds& all = holds();
    std::lock_guard guard(all.mutex);
    FolderId const id { info.st_dev, info.st_ino };
    if (auto held = all.byFolder[id].lock()) {
        ::close(fd);
        result = Result::Held;
        return held;
    }
    int code = 0;
    do
        code = ::flock(fd, LOCK_EX | LOCK_NB);
    while (code != 0 && errno == EINTR);
    if (code != 0) {
        int const error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            result = Result::InUse;
            why = "another trainer is using the data folder";
        } else {
            why = std::string("the data folder cannot be locked: ") + std::strerror(error);
        }
        return {};
    }
    std::shared_ptr<DataFolderLock> held(new DataFolderLock(fd));
    all.byFolder[id] = held;
    result = Result::Held;
    return held;
}

}
