// Where the school service and its account come from, and which addresses are refused.

#include "tests/support/AppTestSupport.h"

#include "app/web/SchoolServiceSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using API::SchoolServiceSettings;

namespace {

class SchoolServiceConfiguration : public ::testing::Test {
protected:
    void SetUp() override { clearEnvironment(); }
    void TearDown() override { clearEnvironment(); }
    static void clearEnvironment()
    {
        for (char const* name : { "VHF_TRAINER_SCHOOL_SERVICE_URL", "VHF_TRAINER_SCHOOL_SERVICE_USER", "VHF_TRAINER_SCHOOL_SERVICE_PASSWORD",
                 "VHF_TRAINER_SCHOOL_SERVICE_CA" })
            ::unsetenv(name);
    }
    void writeFile(std::string const& text) const { std::ofstream(data.path() / SchoolServiceSettings::kFileName) << text; }

    AppTest::TempFolder data;
};

}

TEST_F(SchoolServiceConfiguration, TheFileAndTheEnvironmentGiveTheServiceKeyByKey)
{
    writeFile(R"({"baseUrl":"https://file.example/api/","username":"from-file","password":"file&secret","caFile":"/etc/ca.pem"})");
    std::string why;
    auto settings = SchoolServiceSettings::load(data.path(), why);
    ASSERT_TRUE(settings) << why;
    EXPECT_EQ(settings->baseUrl, "https://file.example/api");
    EXPECT_EQ(settings->username, "from-file");
    EXPECT_EQ(settings->password, "file&secret");
    EXPECT_EQ(settings->caFile, "/etc/ca.pem");

    ::setenv("VHF_TRAINER_SCHOOL_SERVICE_URL", "https://env.example:8443", 1);
    ::setenv("VHF_TRAINER_SCHOOL_SERVICE_PASSWORD", "env=secret", 1);
    settings = SchoolServiceSettings::load(data.path(), why);
    ASSERT_TRUE(settings) << why;
    EXPECT_EQ(settings->baseUrl, "https://env.example:8443");
    EXPECT_EQ(settings->username, "from-file");
    EXPECT_EQ(settings->password, "env=secret");
}

TEST_F(SchoolServiceConfiguration, AnythingButAnHttpsServiceWithAnAccountIsRefusedWithAReason)
{
    struct Case {
        char const* file;
        char const* reason;
    } const cases[] = {
        { nullptr, "no school service is configured" },
        { R"({"baseUrl":"http://svc.example","username":"u","password":"pw-7f3a"})", "must start with https://" },
        { R"({"baseUrl":"HTTPS://svc.example","username":"u","password":"pw-7f3a"})", "must start with https://" },
        { R"({"baseUrl":"ftp://svc.example","username":"u","password":"pw-7f3a"})", "must start with https://" },
        { R"({"baseUrl":"https://","username":"u","password":"pw-7f3a"})", "names no host" },
        { R"({"baseUrl":"https://u:pw-7f3a@svc.example","username":"u","password":"pw-7f3a"})", "must not carry an account" },
        { R"({"baseUrl":"https://svc.example/?x=1","username":"u","password":"pw-7f3a"})", "must not carry a query" },
        { R"({"baseUrl":"https://svc.example","username":"u"})", "account (username and password) is not configured" },
        { R"({"baseUrl":"https://svc.example","password":"pw-7f3a"})", "account (username and password) is not configured" },
        { R"(["https://svc.example"])", "are not a JSON object" },
        { "not json at all", "are not a JSON object" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        std::filesystem::remove(data.path() / SchoolServiceSettings::kFileName);
        if (c.file)
            writeFile(c.file);
        std::string why;
        EXPECT_FALSE(SchoolServiceSettings::load(data.path(), why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(why.find("pw-7f3a"), std::string::npos) << "a refusal never repeats the password";
    }
}
