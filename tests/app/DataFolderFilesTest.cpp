// The trainer's files in its data folder when something else stands under their names: a pipe
// is refused without waiting on it, and a second name (a hard link to a file elsewhere) is never
// written through. Each is said in the log and the trainer carries on.

#include "tests/support/AppTestSupport.h"

#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"
#include "app/web/SchoolServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace AppTest;

namespace {

std::string textOf(std::filesystem::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Whatever the trainer says while the file is used: the log, standard error and the reason a
// reader hands back.
struct Said {
    Said()
    {
        id = Engine::Log::addObserver([](void* self, Engine::LogLevel, std::string_view message) { static_cast<Said*>(self)->text += std::string(message) + "\n"; }, this);
        ::testing::internal::CaptureStderr();
    }
    std::string finish()
    {
        text += ::testing::internal::GetCapturedStderr();
        Engine::Log::removeObserver(id);
        return text;
    }
    int id;
    std::string text;
};

struct DataFileUse {
    char const* name;
    // Makes the trainer use the file in `folder`; what a reader returns as its reason goes to `why`.
    std::function<void(std::filesystem::path const& folder, std::string& why)> use;
};

DataFileUse const kUses[] = {
    { "trainer.log",
        [](auto const&, std::string&) {
            Engine::Log::setFileEnabled(true);
            Engine::Log::info("radio switched on");
            Engine::Log::setFileEnabled(false);
        } },
    { "analytics.jsonl",
        [](auto const&, std::string&) {
            EXPECT_EQ(Engine::Analytics::customEvent("Show About", {}), Engine::AnalyticsResult::WriteFailed);
            EXPECT_EQ(Engine::Analytics::customEvent("Show About", {}), Engine::AnalyticsResult::WriteFailed) << "and again";
        } },
    { "device-id", [](auto const&, std::string&) { EXPECT_EQ(Engine::Application::deviceUniqueIdentifier().size(), 32u); } },
    { "school-service.json", [](auto const& folder, std::string& why) { EXPECT_FALSE(API::SchoolServiceSettings::load(folder, why)); } },
    { "BRIMDATA",
        [](auto const& folder, std::string&) {
            GameDBM db(setupFor(folder));
            DBSession session(db);
            session.execute("QueryUpdateRecommendedByCentre", { { "VALUE", 1 } });
        } },
};

class DataFolderFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Paths::setDataFolder(data.path());
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    }
    void TearDown() override
    {
        Engine::Log::setFileEnabled(false);
        Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
        Engine::Paths::setDataFolder({});
    }
    void clearData()
    {
        for (auto const& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(entry.path());
    }
    TempFolder data;
    TempFolder elsewhere;
};

}

TEST_F(DataFolderFiles, APipeInAFilesPlaceIsRefusedWithoutWaitingOnIt)
{
    for (auto const& use : kUses) {
        SCOPED_TRACE(use.name);
        clearData();
        ASSERT_EQ(::mkfifo((data.path() / use.name).c_str(), 0600), 0);
        Said said;
        std::string why;
        use.use(data.path(), why); // returns: nothing is at the pipe's other end
        std::string text = said.finish() + why;
        EXPECT_NE(text.find("a pipe"), std::string::npos) << text;
    }
}

TEST_F(DataFolderFiles, AFileWithASecondNameIsNeverWrittenThrough)
{
    for (auto const& use : kUses) {
        SCOPED_TRACE(use.name);
        clearData();
        // Someone else's file, reached from the data folder by a second name.
        std::filesystem::path outside = elsewhere.path() / use.name;
        std::filesystem::remove(outside);
        if (std::string(use.name) == "BRIMDATA")
            std::filesystem::copy_file(shippedDatabase(), outside);
        else
            std::ofstream(outside) << "{\"baseUrl\": \"https://somewhere.example\", \"username\": \"a\", \"password\": \"b\"}\n";
        std::string before = textOf(outside);
        std::filesystem::create_hard_link(outside, data.path() / use.name);
        Said said;
        std::string why;
        use.use(data.path(), why);
        std::string text = said.finish() + why;
        EXPECT_NE(text.find("2 names"), std::string::npos) << text;
        EXPECT_EQ(textOf(outside), before) << "nothing written through the second name";
    }
}

TEST_F(DataFolderFiles, ADatabaseWithASecondNameKeepsItsProgressInAFileOfItsOwn)
{
    std::filesystem::path outside = elsewhere.path() / "BRIMDATA";
    std::filesystem::copy_file(shippedDatabase(), outside);
    exec(outside, "UPDATE User SET RunQty = 9;");
    std::filesystem::create_hard_link(outside, data.path() / "BRIMDATA");
    {
        GameDBM db(setupFor(data.path()));
    }
    struct stat info { };
    ASSERT_EQ(::lstat((data.path() / "BRIMDATA").c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_EQ(queryInt(data.path() / "BRIMDATA", "SELECT RunQty FROM User"), 9) << "the progress carried over";
    EXPECT_TRUE(std::filesystem::exists(data.path() / "BRIMDATA.broken"));
}
