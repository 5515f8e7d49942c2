/*
 * Checks the application service against its surroundings: the locale variables, the data folder,
 * the PATH and the runtime. Because these are shared by the process, the fixture and
 * EnvironmentScope change them for one test and put them back. Opening an address is normally just
 * recorded; the two launch tests switch that mode on and control which xdg-open can be found, so
 * no real browser starts.
 */
#include "engine/services/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvironmentScope {
public:
    void set(char const* name, char const* value)
    {
        // Only the first set of a name saves the old value. Saving again on the second, as for
        // LC_ALL below, would store the test's own value and restore that. nullopt means the
        // variable did not exist, which is not the same as being empty.
        if (!m_saved.count(name)) {
            char const* old = std::getenv(name);
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // A null value removes the variable.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentScope()
    {
        for (auto const& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

}

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest()
    {
        base = fs::temp_directory_path() / ("vhf-application-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        Paths::setDataFolder(base / "data");
        Application::clearOpenedUrls();
        // Set before each test, so a test that forgets the mode cannot start a program.
        Application::setUrlOpenMode(UrlOpenMode::Record);
        Log::setConsoleLevel(LogLevel::Error);
    }
    ~ApplicationTest() override
    {
        // The launch tests leave the mode at Launch, even when an assertion fails, so it is put
        // back here.
        Application::setUrlOpenMode(UrlOpenMode::Record);
        Paths::setDataFolder({});
        Log::setConsoleLevel(LogLevel::Info);
        fs::remove_all(base);
    }
    fs::path base;
};

TEST_F(ApplicationTest, DescribesTheDesktopBuild)
{
    EXPECT_EQ(Application::platformName(), "Linux");
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_TRUE(std::regex_match(Application::version(), std::regex(R"(\d+\.\d+\.\d+)"))) << Application::version();
#ifdef NDEBUG
    // The expected answer follows the NDEBUG setting this test itself is built with.
    EXPECT_FALSE(Application::isDebugBuild());
#else
    EXPECT_TRUE(Application::isDebugBuild());
#endif
}

TEST_F(ApplicationTest, SpanishOnlyWhenTheLocaleNamesIt)
{
    struct Case {
        char const* locale;
        SystemLanguage language;
    };
    // The language is the part before any _, . or @, compared without regard to case. It has to
    // match as a whole, so "est" is not Spanish, and the country after the _ does not count.
    Case const cases[] = {
        { "es", SystemLanguage::Spanish },
        { "es_ES.UTF-8", SystemLanguage::Spanish },
        { "es_AR", SystemLanguage::Spanish },
        { "es@euro", SystemLanguage::Spanish },
        { "ES_es", SystemLanguage::Spanish },
        { "en_US.UTF-8", SystemLanguage::English },
        { "eu_ES.UTF-8", SystemLanguage::English }, // Basque, though in Spain
        { "est", SystemLanguage::English },
        { "C", SystemLanguage::English },
        { "POSIX", SystemLanguage::English },
        { "", SystemLanguage::English },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Application::languageOfLocale(c.locale), c.language);
    }

    EnvironmentScope env;
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides, ahead of LANG. Once LC_ALL has a
    // value it overrides both, and LANG is used when neither of the others exists.
    env.set("LC_ALL", "");
    env.set("LC_MESSAGES", "es_ES.UTF-8");
    env.set("LANG", "en_GB.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Spanish);
    env.set("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    env.set("LC_ALL", nullptr);
    env.set("LC_MESSAGES", nullptr);
    env.set("LANG", "es_MX.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Spanish);
    // With none of the variables set the answer is English.
    env.set("LANG", nullptr);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKept)
{
    // The first call makes the identifier and writes it to the data folder; the second has to give
    // the same one.
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    std::ifstream stored(base / "data" / "device-id");
    std::string line;
    std::getline(stored, line);
    EXPECT_EQ(line, id);

    // A damaged file gets a fresh identifier, which is then kept.
    std::ofstream(base / "data" / "device-id") << "not-an-id";
    // The temporary stream closed at the end of the statement above, so the damaged text is in the
    // file by now. The service has to look at the file again and not answer from memory.
    std::string fresh = Application::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(fresh, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(Application::deviceUniqueIdentifier(), fresh);

    // Another installation (data folder) has another identifier.
    Paths::setDataFolder(base / "other");
    EXPECT_NE(Application::deviceUniqueIdentifier(), fresh);
}

TEST_F(ApplicationTest, OpensOnlyWebAndMailAddresses)
{
    struct Case {
        char const* url;
        UrlOpenResult result;
    };
    // A scheme matches in any case but as a whole, so mailtox is refused. An address with a blank
    // or a line break is refused even under http or https, with the same result code as a wrong
    // scheme.
    Case const cases[] = {
        { "https://store.example/app?id=vhf", UrlOpenResult::Recorded },
        { "http://example.org/", UrlOpenResult::Recorded },
        { "mailto:school@example.org?subject=VHF%20trainer&body=Hola", UrlOpenResult::Recorded },
        { "HTTPS://EXAMPLE.ORG", UrlOpenResult::Recorded },
        { "file:///etc/passwd", UrlOpenResult::RefusedScheme },
        { "javascript:alert(1)", UrlOpenResult::RefusedScheme },
        { "--help", UrlOpenResult::RefusedScheme },
        { "", UrlOpenResult::RefusedScheme },
        { "http://example.org/a b", UrlOpenResult::RefusedScheme },
        { "https://example.org/\n--version", UrlOpenResult::RefusedScheme },
        { "mailtox:someone", UrlOpenResult::RefusedScheme },
    };
    std::vector<std::string> accepted;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::openURL(c.url), c.result);
        if (c.result == UrlOpenResult::Recorded)
            accepted.emplace_back(c.url);
    }
    // Addresses are recorded in the order they came and exactly as given, capitals included.
    EXPECT_EQ(Application::openedUrls(), accepted);
}

TEST_F(ApplicationTest, LaunchHandsTheAddressToXdgOpenAsOneArgument)
{
    // A stand-in xdg-open first on the PATH writes its arguments where the test can read them.
    fs::path bin = base / "bin";
    fs::create_directories(bin);
    fs::path received = base / "received";
    {
        // The block closes the file, so the script is complete on disk before it is made
        // executable and run.
        std::ofstream script(bin / "xdg-open");
        // printf repeats its format for every argument, giving the count and then each argument,
        // each followed by a bar. The text goes to a .tmp file that is renamed when finished, so
        // the test cannot see received half written.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << received.string() << ".tmp\"\nmv \"" << received.string() << ".tmp\" \"" << received.string() << "\"\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    EnvironmentScope env;
    // The old PATH stays behind the new folder because the script itself needs mv.
    env.set("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str());

    Application::setUrlOpenMode(UrlOpenMode::Launch);
    // Would make a folder if anything handed it to a shell.
    std::string url = "https://store.example/app?id=1&x=$(mkdir${IFS}" + (base / "pwned").string() + ")`id`;";
    // ${IFS} takes the place of a blank, as an address with a real blank would be refused before
    // any launch.
    EXPECT_EQ(Application::openURL(url), UrlOpenResult::Opened);

    // The opener runs detached; wait (bounded) for its file.
    for (int i = 0; i < 500 && !fs::exists(received); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above gives up after 500 * 10 ms, five seconds. A file that never came leaves args
    // empty and fails the comparison.
    std::ifstream in(received);
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The leading 1 is the argument count: the address arrived in one piece, with $, backquotes
    // and semicolons unchanged.
    EXPECT_EQ(args, "1|" + url + "|");
    EXPECT_FALSE(fs::exists(base / "pwned"));
}

TEST_F(ApplicationTest, LaunchWithoutAnOpenerIsReportedAsAFailure)
{
    // A desktop without xdg-open: nothing can open the address, and the caller must hear so.
    fs::path bin = base / "empty-bin";
    fs::create_directories(bin);
    EnvironmentScope env;
    // The PATH holds nothing but an empty folder, so an xdg-open installed on the machine is not
    // found.
    env.set("PATH", bin.c_str());
    Application::setUrlOpenMode(UrlOpenMode::Launch);
    // The opener runs detached, yet a failure to start it has to be known before openURL returns.
    EXPECT_EQ(Application::openURL("https://store.example/app"), UrlOpenResult::Failed);
}

TEST_F(ApplicationTest, QuitAsksTheRuntimeToEnd)
{
    Runtime runtime;
    EXPECT_FALSE(runtime.quitRequested());
    // quit() is given no runtime; it has to find the one that currently exists. It merely sets the
    // request and returns, so the test can go on and read it.
    Application::quit();
    EXPECT_TRUE(runtime.quitRequested());
}
