#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(fs::path const& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A data folder of the test's own, with the log file turned on for it.
class LogFileTest : public ::testing::Test {
protected:
    LogFileTest()
    {
        root = fs::temp_directory_path() / ("vhf-log-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        Engine::Paths::setDataFolder(root / "data");
    }
    ~LogFileTest() override
    {
        Engine::Log::setFileEnabled(false);
        Engine::Paths::setDataFolder({});
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(LogFileTest, TheLogIsAppendedInTheDataFolder)
{
    std::ofstream(root / "data" / "trainer.log") << "[info] an earlier run\n";
    Engine::Log::setFileEnabled(true);
    Engine::Log::info("radio switched on");
    EXPECT_EQ(contentsOf(root / "data" / "trainer.log"), "[info] an earlier run\n[info] radio switched on\n");
}

TEST_F(LogFileTest, ALinkOrAPipeInItsPlaceIsNeverWrittenThrough)
{
    // A link would carry the log out of the data folder; a pipe would stall the trainer.
    std::ofstream(root / "elsewhere") << "keep\n";
    fs::create_symlink(root / "elsewhere", root / "data" / "trainer.log");
    Engine::Log::setFileEnabled(true);
    Engine::Log::info("radio switched on");
    EXPECT_EQ(contentsOf(root / "elsewhere"), "keep\n");

    Engine::Log::setFileEnabled(false);
    fs::remove(root / "data" / "trainer.log");
    ASSERT_EQ(::mkfifo((root / "data" / "trainer.log").c_str(), 0600), 0);
    Engine::Log::setFileEnabled(true);
    Engine::Log::info("radio switched off"); // returns: nothing reads the pipe
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(root / "data" / "trainer.log")));
}

}
