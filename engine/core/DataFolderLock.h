#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// One trainer per data folder: the folder itself is locked, exclusively, for as long as a hold on
// it lives. The lock is the operating system's (flock on the folder), so it goes with the process
// that held it, however that process ends: a trainer that was killed never keeps the next one out.
// No file is made for it.
//
// Holds on the same folder within one process share the one lock, which is let go when the last
// of them ends.
class DataFolderLock {
public:
    enum class Result {
        Held, // this process holds the folder
        InUse, // another process holds it
        NotLocked, // the lock could not be taken for another reason (`why` says which); nothing holds it
    };

    // Takes the lock on `folder`, without waiting, or shares this process's hold on it. The hold
    // is empty unless the result is Held.
    static std::shared_ptr<DataFolderLock> hold(std::filesystem::path const& folder, Result& result, std::string& why);

    ~DataFolderLock();
    DataFolderLock(DataFolderLock const&) = delete;
    DataFolderLock& operator=(DataFolderLock const&) = delete;

private:
    explicit DataFolderLock(int fd);

    int m_fd;
};

}
