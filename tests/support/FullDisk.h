#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>

namespace TestSupport {

// The database engine's default files, but every write meets a full disk while `full` is set:
// the engine then says what it says on a real one ("database or disk is full").
class FullDisk {
public:
    FullDisk()
    {
        s_real = sqlite3_vfs_find(nullptr);
        m_vfs = *s_real;
        m_vfs.zName = "full-disk";
        m_vfs.pNext = nullptr;
        m_vfs.xOpen = open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FullDisk() { sqlite3_vfs_unregister(&m_vfs); }
    FullDisk(FullDisk const&) = delete;
    FullDisk& operator=(FullDisk const&) = delete;

    static inline bool full = false;

private:
    // The real file's methods with the write replaced; the real ones kept beside them.
    struct Methods {
        sqlite3_io_methods methods;
        sqlite3_io_methods const* real;
    };

    static int open(sqlite3_vfs*, char const* name, sqlite3_file* file, int flags, int* outFlags)
    {
        int code = s_real->xOpen(s_real, name, file, flags, outFlags);
        if (code != SQLITE_OK || !file->pMethods)
            return code;
        auto& copy = s_methods[file->pMethods];
        if (!copy) {
            copy = std::make_unique<Methods>(Methods { *file->pMethods, file->pMethods });
            copy->methods.xWrite = write;
        }
        file->pMethods = &copy->methods;
        return code;
    }
    static int write(sqlite3_file* file, void const* bytes, int amount, sqlite3_int64 offset)
    {
        if (full)
            return SQLITE_FULL;
        return reinterpret_cast<Methods const*>(file->pMethods)->real->xWrite(file, bytes, amount, offset);
    }

    static inline sqlite3_vfs* s_real = nullptr;
    static inline std::map<sqlite3_io_methods const*, std::unique_ptr<Methods>> s_methods;
    sqlite3_vfs m_vfs {};
};

}
