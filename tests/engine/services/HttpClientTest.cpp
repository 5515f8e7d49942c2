#include "engine/services/HttpClient.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Engine;

namespace {

// A port on 127.0.0.1 that nothing listens on: bound once by the system's choice, then closed.
int closedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}

// The web service stand-in: an HTTP server on 127.0.0.1 at a port the system picks, serving
// from its own thread; the client under test runs on the test's thread on a manual clock.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest()
        : runner(runtime)
    {
        Log::setConsoleLevel(LogLevel::Error);
        server.Get("/rest/licenses/getCountryList", [](httplib::Request const& request, httplib::Response& response) {
            response.set_content("[{\"resellerId\": 3, \"resellerName\": \"Espa\\u00f1a\"}] " + request.get_param_value("langcode"), "application/json");
        });
        server.Get("/to-plain", [this](httplib::Request const&, httplib::Response& response) {
            ++redirectsServed;
            response.set_redirect(url("/rest/licenses/getCountryList?langcode=es"));
        });
        // A redirect that names no place to go, with a body that would read as a reply.
        server.Get("/nowhere", [](httplib::Request const& request, httplib::Response& response) {
            response.status = std::stoi(request.get_param_value("status"));
            response.set_content("[{\"resellerId\": 3, \"resellerName\": \"Nowhere\"}]", "application/json");
        });
        server.Get("/slow", [this](httplib::Request const&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return release; });
            response.set_content("late", "text/plain");
        });
        // One request per connection: curl's cached connection must not hold the server's
        // shut-down until a keep-alive wait runs out.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that has not begun listening would leave it listening for ever.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~HttpClientTest() override
    {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        client.cancelAll();
        server.stop();
        serving.join();
        Log::setConsoleLevel(LogLevel::Info);
    }

    std::string url(std::string const& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Runs frames until the request is done, waiting for the network between them.
    bool runUntilDone(HttpRequest const& request)
    {
        for (int i = 0; i < 500 && !request.done(); ++i) {
            client.waitForActivity(20);
            runner.step();
        }
        return request.done();
    }

    Runtime runtime;
    HeadlessRunner runner;
    HttpClient client;
    httplib::Server server;
    std::thread serving;
    int port { 0 };
    std::mutex mutex;
    std::condition_variable released;
    bool release { false };
    std::atomic<int> redirectsServed { 0 };
};

TEST_F(HttpClientTest, GetsTheReplyPolledOncePerFrame)
{
    client.attach(runtime);
    auto request = client.get(url("/rest/licenses/getCountryList?username=u&password=p&langcode=es"));
    EXPECT_FALSE(request->done());
    EXPECT_EQ(client.active(), 1u);
    ASSERT_TRUE(runUntilDone(*request));
    EXPECT_FALSE(request->error()) << request->errorMessage();
    EXPECT_EQ(request->statusCode(), 200);
    EXPECT_EQ(request->text(), "[{\"resellerId\": 3, \"resellerName\": \"Espa\\u00f1a\"}] es");
    EXPECT_EQ(client.active(), 0u);
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailure)
{
    client.attach(runtime);
    auto request = client.get(url("/rest/licenses/nothing"));
    ASSERT_TRUE(runUntilDone(*request));
    EXPECT_TRUE(request->error());
    EXPECT_EQ(request->statusCode(), 404);
    EXPECT_EQ(request->errorMessage(), "HTTP status 404");
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailure)
{
    client.attach(runtime);
    auto request = client.get("http://127.0.0.1:" + std::to_string(closedPort()) + "/rest/licenses/getCountryList");
    ASSERT_TRUE(runUntilDone(*request));
    EXPECT_TRUE(request->error());
    EXPECT_EQ(request->statusCode(), 0);
    EXPECT_FALSE(request->errorMessage().empty());
    EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpClientTest, TimesOutOnTheEngineClock)
{
    auto request = client.get(url("/slow"), 2.0);
    for (int i = 0; i < 5; ++i) {
        client.waitForActivity(10);
        client.poll();
    }
    EXPECT_FALSE(request->done()); // the server holds its answer; the clock has not moved

    runner.clock().advance(1.9);
    client.poll();
    EXPECT_FALSE(request->done());
    runner.clock().advance(0.2);
    client.poll();
    ASSERT_TRUE(request->done());
    EXPECT_TRUE(request->error());
    EXPECT_EQ(request->errorMessage(), "timed out after 2 s");
    EXPECT_EQ(client.active(), 0u);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreRequested)
{
    for (char const* address : { "file:///etc/passwd", "ftp://127.0.0.1/", "", "gopher://x" }) {
        SCOPED_TRACE(address);
        auto request = client.get(address);
        EXPECT_TRUE(request->done());
        EXPECT_TRUE(request->error());
    }
    EXPECT_EQ(client.active(), 0u);
}

TEST_F(HttpClientTest, ARedirectToPlainHttpIsNotFollowed)
{
    client.attach(runtime);
    auto request = client.get(url("/to-plain"));
    ASSERT_TRUE(runUntilDone(*request));
    EXPECT_TRUE(request->error());
    EXPECT_EQ(request->statusCode(), 302);
    EXPECT_EQ(request->redirects(), 0);
    EXPECT_NE(request->errorMessage().find("only to https"), std::string::npos) << request->errorMessage();
    EXPECT_NE(request->errorMessage().find("langcode=***"), std::string::npos) << "the target is named with its query masked";
    EXPECT_EQ(redirectsServed, 1);
}

TEST_F(HttpClientTest, ARedirectWithoutALocationIsAFailure)
{
    client.attach(runtime);
    for (int status : { 301, 302, 303, 307, 308, 300 }) {
        SCOPED_TRACE(status);
        auto request = client.get(url("/nowhere?status=" + std::to_string(status)));
        ASSERT_TRUE(runUntilDone(*request));
        EXPECT_TRUE(request->error());
        EXPECT_EQ(request->statusCode(), status);
        EXPECT_EQ(request->errorMessage(), "HTTP status " + std::to_string(status) + ": a redirect without a Location to follow");
    }
}

TEST_F(HttpClientTest, AnErrorMessageHidesTheSecretsEvenWhenOneIsMadeOfStars)
{
    // The mask itself holds a secret of stars: masking must not chase its own stars forever.
    HttpGetOptions options;
    options.secrets = { "only", "*" };
    auto request = client.get("ftp://x/", options);
    ASSERT_TRUE(request->error());
    EXPECT_EQ(request->errorMessage().find("only"), std::string::npos);
}

TEST(HttpClientOrigin, IsSchemeHostAndPortWithTheDefaultPortNamed)
{
    struct Case {
        char const* url;
        char const* origin;
    } const cases[] = {
        { "https://Service.Example.org/rest?x=1", "https://service.example.org:443" },
        { "https://service.example.org:8443/", "https://service.example.org:8443" },
        { "http://127.0.0.1/a", "http://127.0.0.1:80" },
        { "https://user:pw@host.example/", "https://host.example:443" },
        { "ftp://host.example/", "" },
        { "not a url", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(HttpClient::originOf(c.url), c.origin);
    }
}

TEST_F(HttpClientTest, CancelledRequestsEndWithAnError)
{
    auto request = client.get(url("/slow"));
    client.poll();
    client.cancelAll();
    EXPECT_TRUE(request->done());
    EXPECT_EQ(request->errorMessage(), "cancelled");
}

TEST(HttpClientLog, EveryPartOfAnAddressThatCanCarryTheAccountIsMasked)
{
    std::vector<std::string> const account = { "skipper", "p&ss w/rd" };
    struct Case {
        char const* url;
        char const* logged;
    } const cases[] = {
        // Query values always; the fragment and the userinfo always.
        { "https://svc.example/rest/a?username=u&password=p%26q&langcode=es", "https://svc.example/rest/a?username=***&password=***&langcode=***" },
        { "https://svc.example/rest/a", "https://svc.example/rest/a" },
        { "https://svc.example/rest/a?flag&x=1#part", "https://svc.example/rest/a?flag&x=***#***" },
        { "https://svc.example/rest/a#password=p", "https://svc.example/rest/a#***" },
        { "https://svc.example/?", "https://svc.example/?" },
        { "https://someone:else@svc.example:8443/rest", "https://***@svc.example:8443/rest" },
        // The account's values wherever else they stand, as written or encoded once or twice over.
        { "https://svc.example/u/skipper/rest/a", "https://svc.example/u/***/rest/a" },
        { "https://svc.example/u/p%26ss%20w%2Frd/rest", "https://svc.example/u/***/rest" },
        { "https://svc.example/u/p%2526ss%2520w%252Frd/rest", "https://svc.example/u/***/rest" },
        { "https://svc.example/u/p&ss w/rd/rest", "https://svc.example/***" }, // across segments
        { "https://svc.example/rest?skipper=1&p%26ss+w%2Frd", "https://svc.example/rest?***=***&***" },
        { "https://skipper.evil.example/rest", "https://***/rest" },
        { "https://skipper:p%26ss%20w%2Frd@svc.example/skipper?password=p%26ss%20w%2Frd#skipper",
            "https://***@svc.example/***?password=***#***" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(HttpClient::maskAddress(c.url, account), c.logged);
    }
    HttpClient client;
    HttpGetOptions options;
    options.timeoutSeconds = 1.0;
    options.loggedUrl = "https://127.0.0.1:1/x?password=hidden";
    auto request = client.get("https://127.0.0.1:1/x?password=secret", options);
    EXPECT_EQ(request->loggedUrl(), "https://127.0.0.1:1/x?password=hidden");
    EXPECT_EQ(request->url(), "https://127.0.0.1:1/x?password=secret");
    client.cancelAll();
}
