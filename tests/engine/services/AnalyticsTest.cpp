/*
 * Sends custom events and reads them back from the two places they go: a file with one JSON object
 * per line in the data folder, and the log. The fixture points the data folder at a temporary
 * directory and collects log messages through an observer, and both are undone when the test ends.
 */
#include "engine/services/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest()
    {
        // The process id and the test name keep tests apart when they run at the same time.
        base = fs::temp_directory_path() / ("vhf-analytics-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        Paths::setDataFolder(base);
        Log::setConsoleLevel(LogLevel::Error);
        // The lambda captures nothing; the fixture reaches it as the untyped self pointer, given
        // as the last argument.
        observer = Log::addObserver([](void* self, LogLevel, std::string_view message) {
            static_cast<AnalyticsTest*>(self)->logged.emplace_back(message);
        },
            this);
    }
    ~AnalyticsTest() override
    {
        // The observer holds a pointer to this fixture, so it has to go before the fixture does,
        // or a later log message would write into a dead object.
        Log::removeObserver(observer);
        Log::setConsoleLevel(LogLevel::Info);
        Paths::setDataFolder({});
        fs::remove_all(base);
    }

    // Reads the file anew on each call. A missing file gives an empty list, and parse throws on a
    // malformed line, so each use also checks that every line is valid JSON.
    std::vector<nlohmann::json> events() const
    {
        std::vector<nlohmann::json> out;
        std::ifstream in(base / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }

    fs::path base;
    int observer { 0 };
    std::vector<std::string> logged;
};

TEST_F(AnalyticsTest, WritesOneJsonLinePerEventAndLogsIt)
{
    EXPECT_EQ(Analytics::customEvent("Simulation"), AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::customEvent("App Rate", { { "Elección", "Store" } }), AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::customEvent("Application.Quit", { { "Uso en segundos", 12.5f } }), AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::customEvent("Set Quality", { { "Quality:", 2 } }), AnalyticsResult::Ok);

    auto lines = events();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "Simulation");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["parameters"]["Elección"], "Store");
    EXPECT_DOUBLE_EQ(lines[2]["parameters"]["Uso en segundos"].get<double>(), 12.5);
    // An int stays an integer in the file and does not turn into 2.0.
    EXPECT_TRUE(lines[3]["parameters"]["Quality:"].is_number_integer());
    EXPECT_TRUE(lines[3].contains("time"));
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](std::string const& l) {
        return l.find("App Rate") != std::string::npos && l.find("Store") != std::string::npos;
    }));
}

TEST_F(AnalyticsTest, ReportsWhatWentWrong)
{
    EXPECT_EQ(Analytics::customEvent(""), AnalyticsResult::InvalidName);
    EXPECT_FALSE(fs::exists(base / "analytics.jsonl"));

    // A label with a broken byte still gives a readable event.
    EXPECT_EQ(Analytics::customEvent("No lo realiz\xF3"), AnalyticsResult::Ok);
    // A lone F3 byte is not valid UTF-8, which the JSON library refuses to write by default. The
    // event must be stored all the same, in a form that parses.
    EXPECT_EQ(events().size(), 1u);

    // The file has to go first, since a folder cannot be made where a file of that name stands.
    // The folder then makes opening for writing fail.
    fs::remove(base / "analytics.jsonl");
    fs::create_directories(base / "analytics.jsonl"); // the file cannot be opened
    EXPECT_EQ(Analytics::customEvent("Show About"), AnalyticsResult::WriteFailed);
    EXPECT_EQ(Analytics::resultName(AnalyticsResult::WriteFailed), "WriteFailed");
    // A failed write does not keep the event out of the log.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](std::string const& l) { return l.find("Show About") != std::string::npos; }));
}
