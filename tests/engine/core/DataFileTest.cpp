/*
 * Opens paths of many kinds and checks that a handle comes back only for a plain file with one
 * name, or for a new file. A table pairs each kind of path with a function that makes it and the
 * words expected in the refusal, and it is run once for reading and once for appending. Each case
 * starts from an emptied folder named after the process id. Two closing parts check that a refusal
 * comes before any truncation and that a missing file is not reported as an error.
 */
#include "engine/core/DataFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A Unix socket bound at `path` (closed again: the name stays).
void makeSocket(fs::path const& path)
{
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A path longer than sun_path is cut here and still ends in a null, so the structure is not
    // overrun.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

}

TEST(DataFile, OpensOnlyAPlainFileWithOneNameOrMakesANewOne)
{
    fs::path root = fs::temp_directory_path() / ("vhf-datafile-test-" + std::to_string(::getpid()));
    struct Case {
        char const* name;
        std::function<void(fs::path const& file)> make;
        // Looked for as a part of the message, so the wording around it is free to change.
        char const* refusal; // empty: opened
    } const cases[] = {
        { "absent", [](auto const&) {}, "" },
        { "a plain file", [](auto const& file) { std::ofstream(file) << "x"; }, "" },
        { "a link to a plain file", [](auto const& file) { std::ofstream(file.string() + ".target") << "x"; fs::create_symlink(file.string() + ".target", file); }, "it is a link" },
        { "a broken link", [](auto const& file) { fs::create_symlink(file.string() + ".nowhere", file); }, "it is a link" },
        { "a pipe", [](auto const& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is a pipe" },
        { "a socket", [](auto const& file) { makeSocket(file); }, "it is a socket" },
        { "a folder", [](auto const& file) { fs::create_directory(file); }, "it is a folder" },
        { "a second name", [](auto const& file) { std::ofstream(file.string() + ".first") << "x"; fs::create_hard_link(file.string() + ".first", file); }, "it has 2 names" },
    };
    for (int flags : { O_RDONLY, O_WRONLY | O_APPEND | O_CREAT }) {
        for (auto const& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (flags == O_RDONLY ? ", read" : ", appended"));
            fs::remove_all(root);
            fs::create_directories(root);
            fs::path file = root / "analytics.jsonl";
            c.make(file);
            std::string why;
            Engine::DataFile::Handle handle = Engine::DataFile::open(file, flags, why);
            // Without O_CREAT an absent file cannot be opened, yet it has no refusal text either,
            // so neither branch below judges this case. The end of the test covers it through
            // read.
            bool absentForReading = flags == O_RDONLY && std::string(c.name) == "absent";
            if (*c.refusal == '\0' && !absentForReading) {
                EXPECT_TRUE(handle) << why;
                EXPECT_EQ(::fcntl(handle.fd(), F_GETFL) & O_NONBLOCK, 0) << "a plain file is used as usual";
            } else if (*c.refusal) {
                EXPECT_FALSE(handle);
                EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
                // Asking for the refusal alone must give the same words as the failed open.
                EXPECT_EQ(Engine::DataFile::refusal(file).value_or(""), why);
            }
        }
    }
    // A second name is refused before anything is cut: the other file keeps its bytes.
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "outside") << "keep";
    fs::create_hard_link(root / "outside", root / "device-id.tmp");
    std::string refused;
    // Both names share one file, so O_TRUNC here would empty "outside" too. Its 4 bytes show that
    // the check comes first.
    EXPECT_FALSE(Engine::DataFile::open(root / "device-id.tmp", O_WRONLY | O_CREAT | O_TRUNC, refused));
    EXPECT_EQ(fs::file_size(root / "outside"), 4u);
    std::ofstream(root / "plain") << "old";
    EXPECT_TRUE(Engine::DataFile::open(root / "plain", O_WRONLY | O_TRUNC, refused));
    EXPECT_EQ(fs::file_size(root / "plain"), 0u) << "a plain file is cut as asked";

    // Absent is no refusal: the reader hands back nothing and says nothing.
    fs::remove_all(root);
    fs::create_directories(root);
    // Starts non-empty, so that the empty text below shows that read cleared it.
    std::string why = "unset";
    EXPECT_FALSE(Engine::DataFile::read(root / "missing", why));
    EXPECT_EQ(why, "");
    EXPECT_FALSE(Engine::DataFile::refusal(root / "missing"));
    fs::remove_all(root);
}
