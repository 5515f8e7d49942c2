// The school service's client: addresses, replies, and one completion per request.

#include "SchoolServiceStub.h"

#include "tests/support/AppTestSupport.h"

#include "app/web/Rest.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/HttpClient.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using API::Rest;

TEST(Rest, PercentEncodesEachValueOnItsOwn)
{
    struct Case {
        char const* value;
        char const* encoded;
    } const cases[] = {
        { "p&ss=w rd?", "p%26ss%3Dw%20rd%3F" },
        { "Az09-._~", "Az09-._~" },
        { "a+b/c#d%", "a%2Bb%2Fc%23d%25" },
        { "Espa\xC3\xB1"
          "a",
            "Espa%C3%B1a" },
        { "", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Rest::percentEncode(c.value), c.encoded);
    }
}

TEST(Rest, AnAddressKeepsItsParametersInOrderAndItsLogFormHidesTheAccount)
{
    std::vector<API::QueryParameter> parameters = { { "username", "school&co" }, { "password", "a=b&c" }, { "langcode", "es" } };
    EXPECT_EQ(Rest::buildUrl("https://svc.example", "/rest/licenses/getCountryList", parameters),
        "https://svc.example/rest/licenses/getCountryList?username=school%26co&password=a%3Db%26c&langcode=es");
    EXPECT_EQ(Rest::buildUrl("https://svc.example", "/rest/licenses/getCountryList", parameters, true),
        "https://svc.example/rest/licenses/getCountryList?username=***&password=***&langcode=es");
}

TEST(Rest, EveryTopLevelArrayGivesItsEntriesInReplyOrder)
{
    auto reply = nlohmann::ordered_json::parse(R"({"a":[{"resellerId":3.9,"resellerName":"X\\\"Y"}],"n":1,"b":[{"resellerId":7,"resellerName":"Z"}]})");
    auto countries = Rest::getCountriesList(reply);
    EXPECT_EQ(countries, (std::vector<API::Country> { { 3, "X\"Y" }, { 7, "Z" } }));
    auto schools = Rest::getSchoolsList(reply);
    EXPECT_EQ(schools, (std::vector<API::NavigationSchool> { { 3, "X\"Y" }, { 7, "Z" } }));

    // Order is the reply's, not alphabetical.
    auto reversed = nlohmann::ordered_json::parse(R"({"z":[{"resellerId":1,"resellerName":"First"}],"a":[{"resellerId":2,"resellerName":"Second"}]})");
    EXPECT_EQ(Rest::getCountriesList(reversed), (std::vector<API::Country> { { 1, "First" }, { 2, "Second" } }));
}

TEST(Rest, WhatIsNotAnEntryIsSkipped)
{
    struct Case {
        char const* reply;
        std::size_t entries;
    } const cases[] = {
        { R"([{"resellerId":1,"resellerName":"A"}])", 0 },
        { R"({})", 0 },
        { R"({"a":[1,"x",null,{"resellerId":"2","resellerName":"B"},{"resellerName":"C"},{"resellerId":4}]})", 0 },
        { R"({"a":[{"resellerId":1e12,"resellerName":"Huge"},{"resellerId":-2.5,"resellerName":"D"}]})", 1 },
        { R"({"a":{"resellerId":1,"resellerName":"E"}})", 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(Rest::getCountriesList(nlohmann::ordered_json::parse(c.reply)).size(), c.entries);
    }
    EXPECT_EQ(Rest::getCountriesList(nlohmann::ordered_json::parse(R"({"a":[{"resellerId":-2.5,"resellerName":"D"}]})")).front().Id, -2);
}

namespace {

// The client on a manual clock against the HTTPS stand-in of the service.
class RestRequests : public ::testing::Test {
protected:
    RestRequests()
        : runner(runtime)
        , stub(folder.path())
    {
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
        Engine::HttpClient::main().attach(runtime);
        rest = &runtime.createObject("MainMenu").addComponent<Rest>();
        rest->caFile = stub.caFile().string();
        runner.step();
    }
    ~RestRequests() override
    {
        stub.release();
        Engine::HttpClient::main().cancelAll();
        Engine::HttpClient::main().detach();
        Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
    }
    void pump()
    {
        auto start = std::chrono::steady_clock::now();
        while (Engine::HttpClient::main().active() > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            Engine::HttpClient::main().waitForActivity(20);
            runner.step();
        }
        runner.step();
    }
    std::string url(char const* path) const { return stub.baseUrl() + path; }

    AppTest::TempFolder folder;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    SchoolServiceStub stub;
    Rest* rest { nullptr };
};

}

TEST_F(RestRequests, EachRequestCompletesThroughItsOwnHandlerOnce)
{
    stub.setCountries(R"({"a":[{"resellerId":34,"resellerName":"Spain"}]})");
    int calls = 0;
    bool succeeded = false;
    std::vector<API::Country> got;
    rest->GET(url("/rest/licenses/getCountryList"), [&](nlohmann::ordered_json const& reply, bool ok) {
        ++calls;
        succeeded = ok;
        got = Rest::getCountriesList(reply);
    });
    EXPECT_TRUE(rest->busy());
    pump();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(got, (std::vector<API::Country> { { 34, "Spain" } }));

    // A failure reaches only its own request's handler, and only once.
    int failures = 0;
    rest->GET(url("/rest/licenses/nothing"), [&](nlohmann::ordered_json const& reply, bool ok) {
        ++failures;
        EXPECT_FALSE(ok);
        EXPECT_TRUE(reply.is_null());
    });
    pump();
    runner.runFrames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RestRequests, ALateReplyOfASupersededRequestIsDropped)
{
    // The country list hangs; the trainee has moved on and a registration is under way.
    stub.hold("/rest/licenses/getCountryList");
    int countryReplies = 0, registrationReplies = 0;
    rest->GET(url("/rest/licenses/getCountryList"), [&](nlohmann::ordered_json const&, bool) { ++countryReplies; });
    runner.step();
    rest->GET(url("/rest/licenses/registerNauticalSchool"), [&](nlohmann::ordered_json const&, bool ok) {
        ++registrationReplies;
        EXPECT_TRUE(ok);
    });
    pump();
    EXPECT_EQ(registrationReplies, 1);
    stub.release();
    pump();
    runner.runFrames(5);
    EXPECT_EQ(countryReplies, 0) << "the superseded request's handler never runs";
    EXPECT_EQ(registrationReplies, 1);
}

TEST_F(RestRequests, ARequestWithoutAHandlerIsNotSent)
{
    rest->GET(url("/rest/licenses/getCountryList"), {});
    EXPECT_FALSE(rest->busy());
    EXPECT_EQ(Engine::HttpClient::main().active(), 0u);
    EXPECT_TRUE(stub.requests().empty());
}

TEST_F(RestRequests, ARequestThatNeverCompletesEndsAtTheTimeoutAsAFailure)
{
    stub.hold("/rest/licenses/getResellerListByCountry");
    rest->timeoutSeconds = 5;
    int calls = 0;
    bool succeeded = true;
    rest->GET(url("/rest/licenses/getResellerListByCountry"), [&](nlohmann::ordered_json const&, bool ok) {
        ++calls;
        succeeded = ok;
    });
    runner.advance(4.9);
    EXPECT_EQ(calls, 0);
    runner.advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(rest->busy());
}

TEST_F(RestRequests, AReplyThatIsNotJsonIsAFailureAndAnEmptyOneIsEmptyJson)
{
    stub.setCountries("<html>not json</html>");
    bool succeeded = true;
    rest->GET(url("/rest/licenses/getCountryList"), [&](nlohmann::ordered_json const&, bool ok) { succeeded = ok; });
    pump();
    EXPECT_FALSE(succeeded);

    stub.setCountries("");
    nlohmann::ordered_json got;
    rest->GET(url("/rest/licenses/getCountryList"), [&](nlohmann::ordered_json const& reply, bool ok) {
        succeeded = ok;
        got = reply;
    });
    pump();
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(got.is_object());
    EXPECT_TRUE(got.empty());
}

TEST(Rest, NestingIsCountedOutsideStringsOnly)
{
    struct Case {
        std::string text;
        bool deeper; // than 3
    } const cases[] = {
        { R"({"a":[{"resellerId":1,"resellerName":"x"}]})", false },
        { "[[[[]]]]", true },
        { "[[[]]][[[]]]", false },
        { R"({"a":[{"resellerName":"[[[[[[{{{{"}]})", false },
        { R"({"a":[{"resellerName":"quote \" [[[[[["}]})", false },
        { R"({"a":[{"resellerName":"slash \\"}, [[[]]]]})", true },
        { "", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Rest::nestedDeeperThan(c.text, 3), c.deeper);
    }
}

namespace {

// A plain http server on 127.0.0.1 that counts what reaches it.
struct PlainServer {
    PlainServer()
    {
        server.Get("/.*", [this](httplib::Request const& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            ++hits;
            lastTarget = request.target;
            response.set_content("{\"a\":[{\"resellerId\":1,\"resellerName\":\"Plain\"}]}", "application/json");
        });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~PlainServer()
    {
        server.stop();
        serving.join();
    }
    int hitCount()
    {
        std::lock_guard lock(mutex);
        return hits;
    }
    httplib::Server server;
    std::thread serving;
    int port { 0 };
    std::mutex mutex;
    int hits { 0 };
    std::string lastTarget;
};

std::string fileText(std::filesystem::path const& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}

TEST_F(RestRequests, ARedirectIsFollowedOnlyToHttpsOnTheSameServer)
{
    // A second https service that the client trusts as well: only the redirect rule keeps the
    // account from it. And a plain http one.
    AppTest::TempFolder otherFolder;
    SchoolServiceStub other(otherFolder.path());
    other.setCountries(R"({"a":[{"resellerId":2,"resellerName":"Elsewhere"}]})");
    PlainServer plain;
    std::filesystem::path bothAuthorities = folder.path() / "both.pem";
    std::ofstream(bothAuthorities) << fileText(stub.caFile()) << fileText(other.caFile());
    rest->caFile = bothAuthorities.string();
    stub.setCountries(R"({"a":[{"resellerId":34,"resellerName":"Spain"}]})");

    std::string logged;
    int observer = Engine::Log::addObserver(
        [](void* into, Engine::LogLevel, std::string_view message) { *static_cast<std::string*>(into) += std::string(message) + "\n"; }, &logged);

    std::string const account = "?username=skipper&password=s3cret&langcode=es";
    rest->accountValues = { "skipper", "s3cret" };
    std::string const sameServer = stub.baseUrl().substr(std::string("https://").size());
    struct Case {
        char const* name;
        std::string target;
        bool followed;
        char const* why;
    } const cases[] = {
        { "plain http on the same host", "http://127.0.0.1:" + std::to_string(plain.port) + "/rest/licenses/getCountryList", false,
            "redirects are followed only to https addresses" },
        { "https on another server", other.baseUrl() + "/rest/licenses/getCountryList", false, "it leads to another server" },
        { "https on the same server", stub.baseUrl() + "/rest/licenses/getCountryList", true, "" },
        // A moved service that puts the account into the address itself.
        { "https on the same server, the account in its path", stub.baseUrl() + "/accounts/skipper/s3cret/rest/licenses/getCountryList", true, "" },
        { "https on the same server, the account as its userinfo", "https://skipper:s3cret@" + sameServer + "/rest/licenses/getCountryList#s3cret", true,
            "" },
        { "https on another server, the account in its path", other.baseUrl() + "/s3cret/rest/licenses/getCountryList", false,
            "it leads to another server" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        logged.clear();
        stub.redirect("/moved", c.target);
        bool succeeded = !c.followed;
        std::vector<API::Country> got;
        rest->GET(url("/moved") + account, [&](nlohmann::ordered_json const& reply, bool ok) {
            succeeded = ok;
            got = Rest::getCountriesList(reply);
        });
        pump();
        EXPECT_EQ(succeeded, c.followed);
        if (c.followed) {
            EXPECT_EQ(got, (std::vector<API::Country> { { 34, "Spain" } }));
        } else {
            EXPECT_NE(logged.find(c.why), std::string::npos) << logged;
            EXPECT_NE(logged.find("failed: refused the redirect"), std::string::npos) << logged;
        }
        EXPECT_NE(logged.find("HTTP GET"), std::string::npos) << "the request and its redirect are logged";
        EXPECT_EQ(logged.find("s3cret"), std::string::npos) << "the password never reaches the log:\n"
                                                            << logged;
        EXPECT_EQ(logged.find("skipper"), std::string::npos) << "nor the account's name:\n"
                                                             << logged;
    }
    Engine::Log::removeObserver(observer);
    EXPECT_EQ(plain.hitCount(), 0) << "nothing reached the plain server";
    EXPECT_TRUE(other.requests().empty()) << "nothing reached the other server";
}

TEST_F(RestRequests, AReplyNestedMillionsDeepIsRefusedUnread)
{
    // 4 MB, under the size limit: two million arrays inside one another.
    constexpr std::size_t kLevels = 2'000'000;
    stub.setCountries(std::string(kLevels, '[') + std::string(kLevels, ']'));
    std::string logged;
    int observer = Engine::Log::addObserver(
        [](void* into, Engine::LogLevel, std::string_view message) { *static_cast<std::string*>(into) += std::string(message) + "\n"; }, &logged);
    int calls = 0;
    bool succeeded = true;
    rest->GET(url("/rest/licenses/getCountryList"), [&](nlohmann::ordered_json const& reply, bool ok) {
        ++calls;
        succeeded = ok;
        EXPECT_TRUE(reply.is_null());
    });
    pump();
    Engine::Log::removeObserver(observer);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(succeeded);
    EXPECT_NE(logged.find("is nested deeper than 32 levels; it is refused unread"), std::string::npos) << logged;

    // The service's own lists are still read.
    stub.setCountries(R"({"a":[{"resellerId":34,"resellerName":"Spain"}]})");
    rest->GET(url("/rest/licenses/getCountryList"), [&](nlohmann::ordered_json const&, bool ok) { succeeded = ok; });
    pump();
    EXPECT_TRUE(succeeded);
}
