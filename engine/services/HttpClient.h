#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

// Where a GET may follow a redirect. Never to anything but https.
enum class HttpRedirects {
    // To any https address.
    HttpsOnly,
    // Only to https at the origin (scheme, host and port) the request began at: for a request
    // that carries an account, which must not reach another server.
    SameOrigin,
};

// One HTTP GET, filled in by HttpClient::poll. Once done() it never changes again.
class HttpRequest {
public:
    std::string const& url() const { return m_url; }
    // The address as the log shows it: the caller's masked form, or the URL as maskAddress
    // gives it.
    std::string const& loggedUrl() const { return m_loggedUrl; }
    bool done() const { return m_done; }
    // Done without a usable reply: no connection, a timeout, a TLS failure, an HTTP status of
    // 400 or more, a reply too large, or cancelled. errorMessage() says which.
    bool error() const { return m_error; }
    std::string const& errorMessage() const { return m_errorMessage; }
    // The reply body (also kept for an error status, empty otherwise).
    std::string const& text() const { return m_text; }
    // The HTTP status, 0 when no reply came.
    long statusCode() const { return m_status; }
    // Redirects followed so far.
    int redirects() const { return m_redirects; }

private:
    friend class HttpClient;
    std::string m_url;
    std::string m_loggedUrl;
    bool m_done { false };
    bool m_error { false };
    std::string m_errorMessage;
    std::string m_text;
    long m_status { 0 };
    int m_redirects { 0 };
    // The origin ("https://host:port") the request began at, and what it may be redirected to.
    std::string m_origin;
    HttpRedirects m_redirectRule { HttpRedirects::HttpsOnly };
    std::string m_caFile;
    std::vector<std::string> m_secrets;
    double m_startTime { 0 };
    double m_timeout { 0 };
    void* m_handle { nullptr };
};

// How one GET is made, beyond its address.
struct HttpGetOptions {
    double timeoutSeconds { 30.0 };
    // How the log names the request; empty: the URL as maskAddress gives it.
    std::string loggedUrl;
    // A PEM file of the certificate authorities to trust for this request instead of the
    // system's (a private service, a test server with its own certificate); empty: the system's.
    std::string caFile;
    HttpRedirects redirects { HttpRedirects::HttpsOnly };
    // Values the request carries that no log line may show (an account's name and password):
    // every address the log names for it, a redirect's target included, is masked with them.
    std::vector<std::string> secrets;
};

// HTTP GET on libcurl's multi interface, without threads: `get` starts a request and returns at
// once; `poll` (once per frame, from the main loop's end-of-frame hook) moves every request on
// and finishes those that are complete. Only http and https are spoken; a redirect is followed
// (up to 5) only to an https address, and for HttpRedirects::SameOrigin only to the origin the
// request began at: any other ends the request with an error saying why. TLS certificates and
// host names are always verified.
//
// The timeout counts on the engine's real-time clock (Time::realtimeSinceStartup), so a run on
// a manual clock times out when that clock says so.
class HttpClient {
public:
    static constexpr double kDefaultTimeoutSeconds = 30.0;
    // Replies larger than this are refused rather than held in memory.
    static constexpr std::size_t kMaxReplyBytes = 8u << 20;

    HttpClient();
    ~HttpClient();
    HttpClient(HttpClient const&) = delete;
    HttpClient& operator=(HttpClient const&) = delete;

    // The client the program's web-service calls use.
    static HttpClient& main();

    // Starts a GET. A URL that is not http or https finishes at once with an error. The log names
    // the request by `loggedUrl`, or by the URL as maskAddress gives it when that is empty; the
    // full URL never reaches the log.
    std::shared_ptr<HttpRequest> get(std::string const& url, double timeoutSeconds = kDefaultTimeoutSeconds);
    std::shared_ptr<HttpRequest> get(std::string const& url, HttpGetOptions options);
    // The URL as a log may show it, each part that can carry an account replaced by "***": the
    // userinfo and the fragment always, the value of every query parameter ("?username=***&langcode=***"),
    // and the host, each path segment and each parameter name that holds one of `secrets`, as
    // written or percent-encoded (the whole path when a secret runs across its segments).
    static std::string maskAddress(std::string const& url, std::vector<std::string> const& secrets = {});
    // "scheme://host:port" of an absolute http or https address, the host in lower case and the
    // port given even when it is the scheme's default; empty for anything else.
    static std::string originOf(std::string const& url);
    static constexpr int kMaxRedirects = 5;

    // Moves requests on without blocking; finishes the complete, failed and timed-out ones.
    void poll();
    // Blocks up to `milliseconds` until some request has network activity (tests; never in a frame).
    void waitForActivity(int milliseconds);
    // Requests under way.
    std::size_t active() const { return m_active.size(); }
    // Whether every request under way has been sent whole (its reply may still be awaited).
    bool allSent() const;
    // Ends every request under way with the error "cancelled".
    void cancelAll();
    // Ends one request under way with the error "cancelled" (nothing when it is done already).
    void cancel(HttpRequest& request);

    // Polls at the end of every frame of `runtime` until detach or destruction (which must come
    // before the runtime's).
    void attach(Runtime& runtime);
    void detach();

private:
    void finish(HttpRequest& request);
    void fail(HttpRequest& request, std::string message);
    // Makes and adds the transfer of one hop; an error text when it cannot.
    std::string startTransfer(HttpRequest& request, std::string const& url);
    // Why `request` may not follow its redirect to `target`; empty when it may.
    static std::string refusedRedirect(HttpRequest const& request, std::string const& target);

    // Made on first use.
    void* multiHandle();
    void* m_multi { nullptr };
    std::vector<std::shared_ptr<HttpRequest>> m_active;
    Runtime* m_runtime { nullptr };
    int m_hook { 0 };
};

}
