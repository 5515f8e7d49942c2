#include "engine/core/DataFolderLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::DataFolderLock;
using Result = DataFolderLock::Result;

namespace {

struct Folder {
    Folder()
        : path(std::filesystem::temp_directory_path() / ("vhf-folder-lock-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Another trainer on the folder: a child process that takes the lock, says so through a pipe and
// waits to be killed; -1 (the child gone) when it could not take the lock.
pid_t otherTrainer(std::filesystem::path const& folder)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    pid_t child = ::fork();
    if (child == 0) {
        Result result {};
        std::string why;
        auto held = DataFolderLock::hold(folder, result, why);
        char said = result == Result::Held ? 'y' : 'n';
        (void)!::write(ready[1], &said, 1);
        if (result != Result::Held)
            ::_exit(0);
        for (;;)
            ::pause();
    }
    char said = 0;
    (void)!::read(ready[0], &said, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    if (said == 'y')
        return child;
    ::waitpid(child, nullptr, 0);
    return -1;
}

}

TEST(DataFolderLock, OneProcessHoldsAFolderAndAKilledOneNeverKeepsTheNextOut)
{
    Folder folder;
    pid_t other = otherTrainer(folder.path);
    ASSERT_GT(other, 0);
    Result result {};
    std::string why;
    EXPECT_EQ(DataFolderLock::hold(folder.path, result, why), nullptr);
    EXPECT_EQ(result, Result::InUse) << why;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path)) << "no file is made for the lock";

    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    auto held = DataFolderLock::hold(folder.path, result, why);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(result, Result::Held);
    // The same folder by another path shares this process's hold.
    auto again = DataFolderLock::hold(folder.path / ".", result, why);
    EXPECT_EQ(again, held);
    // Another process opens the folder afresh: the lock keeps it out.
    int elsewhere = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(elsewhere, 0);
    EXPECT_NE(::flock(elsewhere, LOCK_EX | LOCK_NB), 0);
    ::close(elsewhere);

    // Let go with the last hold: another process takes it.
    held.reset();
    again.reset();
    pid_t next = otherTrainer(folder.path);
    EXPECT_GT(next, 0);
    if (next > 0) {
        ::kill(next, SIGKILL);
        ::waitpid(next, nullptr, 0);
    }
}
