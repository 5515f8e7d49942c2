/*
 * Runs HTTP GET requests without blocking, over a curl library loaded at run time. get makes a
 * request and hands it to curl; poll, called by hand or by the end-of-frame hook that attach
 * installs, moves the transfers on, follows redirects and ends what is finished or late. A request
 * in m_active owns a live curl handle; finish releases that handle, and fail records and logs the
 * reason with secrets masked. A request leaves m_active before either is called on it, and its
 * outcome shows in its done and error fields.
 */
#include "engine/services/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
// Calls go through the table below: the type-checking macros would stand for them.
#define CURL_DISABLE_TYPECHECK
#include <chrono>
#include <curl/curl.h>
#include <dlfcn.h>
#include <thread>
#include <type_traits>

namespace Engine {

namespace {

    // Curl is loaded at the first request rather than linked: with the TLS, Kerberos and LDAP
    // libraries under it, it keeps some 5 MiB of a window run that makes no request.
    struct CurlLibrary {
        std::string error; // empty once loaded
        // Each slot takes its type from curl's header, so calls through the table are checked like
        // direct ones. decltype does not use the function itself, so nothing here needs curl at
        // link time.
        decltype(&::curl_global_init) global_init {};
        decltype(&::curl_multi_init) multi_init {};
        decltype(&::curl_multi_cleanup) multi_cleanup {};
        decltype(&::curl_multi_add_handle) multi_add_handle {};
        decltype(&::curl_multi_remove_handle) multi_remove_handle {};
        decltype(&::curl_multi_perform) multi_perform {};
        decltype(&::curl_multi_info_read) multi_info_read {};
        decltype(&::curl_multi_poll) multi_poll {};
        decltype(&::curl_easy_init) easy_init {};
        decltype(&::curl_easy_cleanup) easy_cleanup {};
        decltype(&::curl_easy_setopt) easy_setopt {};
        decltype(&::curl_easy_getinfo) easy_getinfo {};
        decltype(&::curl_easy_strerror) easy_strerror {};
        decltype(&::curl_url) url {};
        decltype(&::curl_url_cleanup) url_cleanup {};
        decltype(&::curl_url_set) url_set {};
        decltype(&::curl_url_get) url_get {};
        decltype(&::curl_free) free {};
    };

    // Fills the table or says in `error` why it cannot be used. The library handle is never
    // closed, since the pointers must stay valid as long as the process runs.
    CurlLibrary loadCurl()
    {
        CurlLibrary lib;
        void* handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            char const* why = ::dlerror();
            lib.error = std::string("cannot load libcurl.so.4: ") + (why ? why : "unknown reason");
            return lib;
        }
        bool complete = true;
        // Looks one function up by name and casts it to the type of its slot. One missing name
        // leaves `complete` false for good, and global_init is then not called, as it may itself
        // be null.
        auto bind = [&](auto& slot, char const* name) {
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(handle, name));
            complete = complete && slot;
        };
        bind(lib.global_init, "curl_global_init");
        bind(lib.multi_init, "curl_multi_init");
        bind(lib.multi_cleanup, "curl_multi_cleanup");
        bind(lib.multi_add_handle, "curl_multi_add_handle");
        bind(lib.multi_remove_handle, "curl_multi_remove_handle");
        bind(lib.multi_perform, "curl_multi_perform");
        bind(lib.multi_info_read, "curl_multi_info_read");
        bind(lib.multi_poll, "curl_multi_poll");
        bind(lib.easy_init, "curl_easy_init");
        bind(lib.easy_cleanup, "curl_easy_cleanup");
        bind(lib.easy_setopt, "curl_easy_setopt");
        bind(lib.easy_getinfo, "curl_easy_getinfo");
        bind(lib.easy_strerror, "curl_easy_strerror");
        bind(lib.url, "curl_url");
        bind(lib.url_cleanup, "curl_url_cleanup");
        bind(lib.url_set, "curl_url_set");
        bind(lib.url_get, "curl_url_get");
        bind(lib.free, "curl_free");
        if (!complete)
            lib.error = "libcurl.so.4 lacks a function this client calls (curl 7.66 or later is needed)";
        else if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            lib.error = "curl could not be set up";
        return lib;
    }

    // Loads once, at the first call. A failure is kept too: later requests fail with the same
    // error and the library is not tried again. Check `error` before calling through the table.
    CurlLibrary const& curl()
    {
        static CurlLibrary const lib = loadCurl();
        return lib;
    }

    // What one hop receives. It lives on the heap because curl keeps pointers to it and to its
    // errorBuffer until the easy handle is cleaned up; the handle's private pointer is the only
    // way back to it.
    struct Transfer {
        std::string body;
        bool tooLarge { false };
        char errorBuffer[CURL_ERROR_SIZE] {};
    };

    // Curl's write callback, called for each piece of a body. A reply of exactly kMaxReplyBytes is
    // still accepted; the piece that would pass the limit is dropped whole, and the flag lets poll
    // name the cause instead of a plain write error.
    std::size_t collect(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* transfer = static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        if (transfer->body.size() + bytes > HttpClient::kMaxReplyBytes) {
            transfer->tooLarge = true;
            return 0; // makes curl abort the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    CURLM* multi(void* p) { return static_cast<CURLM*>(p); }

}

HttpClient::HttpClient() = default;

// Null means that curl could not be loaded, and curl().error then says why. Callers test for it
// before they use m_multi.
void* HttpClient::multiHandle()
{
    // Curl is loaded and started by the first request: most runs make none.
    if (!m_multi && curl().error.empty()) {
        m_multi = curl().multi_init();
        assert(m_multi && "curl's multi handle can be made");
    }
    return m_multi;
}

// The order matters: the hook holds `this` and must go first, and the easy handles must leave the
// multi handle before that is cleaned up.
HttpClient::~HttpClient()
{
    detach();
    cancelAll();
    if (m_multi)
        curl().multi_cleanup(multi(m_multi));
}

HttpClient& HttpClient::main()
{
    // Never destroyed: curl is not torn down under requests made late at exit.
    static HttpClient* client = new HttpClient;
    return *client;
}

namespace {

    // The value 0 to 15 of a hexadecimal digit in either case, or -1 for any other character: 'b'
    // and 'B' give 11.
    int hexDigit(char c)
    {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F'                                   ? c - 'A' + 10
                                                                     : -1;
    }

    // `text` with its %XX escapes decoded once, and '+' read as the blank it stands for in a query.
    std::string decodedOnce(std::string_view text)
    {
        std::string out;
        out.reserve(text.size());
        for (std::size_t k = 0; k < text.size(); ++k) {
            // Only a complete escape is decoded; "%4" at the end or "%zz" is copied as it stands.
            // Decoded characters are not read again in this pass, so "%2541" gives "%41", and a
            // second call gives "A".
            if (text[k] == '%' && k + 2 < text.size() && hexDigit(text[k + 1]) >= 0 && hexDigit(text[k + 2]) >= 0) {
                out += static_cast<char>(hexDigit(text[k + 1]) * 16 + hexDigit(text[k + 2]));
                k += 2;
            } else {
                out += text[k] == '+' ? ' ' : text[k];
            }
        }
        return out;
    }

    // Whether `text` holds one of `secrets` as written, or once its escapes are decoded (again and
    // again: a server may encode an address it was given once more).
    bool holdsSecret(std::string_view text, std::vector<std::string> const& secrets)
    {
        std::string current(text);
        // Four rounds test the text as written and after one, two and three decodings. The bound
        // limits the work on an address, and the loop ends sooner once decoding changes nothing.
        for (int round = 0; round < 4; ++round) {
            // Empty secrets are skipped, because an empty string is found in every text and would
            // mask everything.
            for (std::string const& secret : secrets)
                if (!secret.empty() && current.find(secret) != std::string::npos)
                    return true;
            std::string next = decodedOnce(current);
            if (next == current)
                break;
            current = std::move(next);
        }
        return false;
    }

}

std::string HttpClient::maskAddress(std::string const& url, std::vector<std::string> const& secrets)
{
    std::string_view const whole(url);
    std::size_t const scheme = whole.find("://");
    std::size_t const authorityStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    // min turns "not found" into the end of the text, here and below, so a missing part becomes an
    // empty range and the substr calls stay within bounds.
    std::size_t const pathStart = std::min(whole.find_first_of("/?#", authorityStart), whole.size());
    std::size_t const queryStart = std::min(whole.find_first_of("?#", pathStart), whole.size());
    std::size_t const fragmentStart = std::min(whole.find('#', queryStart), whole.size());
    std::string out(whole.substr(0, authorityStart));

    // userinfo@host:port: the userinfo is never shown, whatever it holds.
    std::string_view authority = whole.substr(authorityStart, pathStart - authorityStart);
    // The last '@' is taken, so a password that itself holds an '@' is hidden whole.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        out += "***@";
        authority.remove_prefix(at + 1);
    }
    out += holdsSecret(authority, secrets) ? std::string("***") : std::string(authority);

    std::string_view path = whole.substr(pathStart, queryStart - pathStart);
    std::string maskedPath;
    // Runs up to and including path.size(), where the segment after a closing slash is empty;
    // slashes are copied, so the shape of the path survives.
    for (std::size_t k = 0; k <= path.size();) {
        std::size_t slash = std::min(path.find('/', k), path.size());
        std::string_view segment = path.substr(k, slash - k);
        maskedPath += holdsSecret(segment, secrets) ? std::string("***") : std::string(segment);
        if (slash < path.size())
            maskedPath += '/';
        k = slash + 1;
    }
    // A second look at the joined path catches a secret that contains a slash, which no single
    // segment can show. The whole path is then replaced.
    out += holdsSecret(maskedPath, secrets) ? std::string("/***") : maskedPath;

    if (queryStart < fragmentStart) {
        out += '?';
        std::string_view params = whole.substr(queryStart + 1, fragmentStart - queryStart - 1);
        for (bool first = true;; first = false) {
            std::size_t amp = params.find('&');
            std::string_view pair = params.substr(0, amp);
            if (!first)
                out += '&';
            std::size_t eq = pair.find('=');
            std::string_view name = pair.substr(0, eq);
            out += holdsSecret(name, secrets) ? std::string("***") : std::string(name);
            if (eq != std::string_view::npos)
                out += "=***";
            if (amp == std::string_view::npos)
                break;
            params.remove_prefix(amp + 1);
        }
    }
    // Never sent to a server, but a redirect's target may carry anything there.
    if (fragmentStart < whole.size())
        out += fragmentStart + 1 < whole.size() ? "#***" : "#";
    return out;
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string const& url, double timeoutSeconds)
{
    HttpGetOptions options;
    options.timeoutSeconds = timeoutSeconds;
    return get(url, std::move(options));
}

// Always returns a request. One that cannot start is already done and in error and never enters
// m_active, so callers need only one way to look at the outcome.
std::shared_ptr<HttpRequest> HttpClient::get(std::string const& url, HttpGetOptions options)
{
    auto request = std::make_shared<HttpRequest>();
    request->m_url = url;
    request->m_secrets = std::move(options.secrets);
    // Needs m_secrets, which is why that is moved into the request first. A loggedUrl given by the
    // caller is used as it is, without masking.
    request->m_loggedUrl = options.loggedUrl.empty() ? maskAddress(url, request->m_secrets) : std::move(options.loggedUrl);
    request->m_startTime = Time::realtimeSinceStartup();
    // Zero or a negative limit selects the default; it does not mean waiting without end.
    request->m_timeout = options.timeoutSeconds > 0 ? options.timeoutSeconds : kDefaultTimeoutSeconds;

    bool web = url.starts_with("http://") || url.starts_with("https://");
    if (!web) {
        fail(*request, "only http and https addresses are requested");
        return request;
    }
    request->m_origin = originOf(url);
    request->m_redirectRule = options.redirects;
    request->m_caFile = std::move(options.caFile);
    if (!multiHandle()) {
        fail(*request, curl().error);
        return request;
    }
    if (std::string why = startTransfer(*request, url); !why.empty()) {
        fail(*request, why);
        return request;
    }
    m_active.push_back(request);
    Log::debug("HTTP GET " + request->m_loggedUrl);
    return request;
}

// Starts one hop, the first or a redirected one, and returns an empty string on success or else
// the reason. On success the request owns the easy handle and, through it, the Transfer, until
// finish. On failure both are released here and m_handle is left alone.
std::string HttpClient::startTransfer(HttpRequest& request, std::string const& url)
{
    CURL* easy = curl().easy_init();
    if (!easy)
        return "cannot make a transfer";
    auto* transfer = new Transfer;
    curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop, once poll has checked where they lead.
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // VERIFYPEER checks the certificate's chain and VERIFYHOST 2 that the certificate names the
    // host asked for; one does not replace the other.
    curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.m_caFile.empty())
        curl().easy_setopt(easy, CURLOPT_CAINFO, request.m_caFile.c_str());
    // Curl raises no signals then, which could otherwise disturb the rest of the process, for
    // example on name lookup timeouts.
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl().easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    if (curl().multi_add_handle(multi(m_multi), easy) != CURLM_OK) {
        curl().easy_cleanup(easy);
        delete transfer;
        return "cannot start the transfer";
    }
    request.m_handle = easy;
    return {};
}

// Scheme, host and port in one comparable form, or an empty string when curl is unavailable, the
// address does not parse or the scheme is another. Letter case is levelled and the default port
// filled in, so an https address on "Shop" equals one on "shop" with port 443.
std::string HttpClient::originOf(std::string const& url)
{
    if (!curl().error.empty())
        return {};
    CURLU* parsed = curl().url();
    if (!parsed)
        return {};
    std::string origin;
    // Curl allocates each part it returns; it is copied into a string and given back with curl's
    // own free.
    auto part = [&](CURLUPart which, unsigned flags) {
        char* value = nullptr;
        std::string out;
        if (curl().url_get(parsed, which, &value, flags) == CURLUE_OK && value)
            out = value;
        curl().free(value);
        return out;
    };
    if (curl().url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        std::string scheme = part(CURLUPART_SCHEME, 0);
        std::string host = part(CURLUPART_HOST, 0);
        std::string port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
        std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if ((scheme == "http" || scheme == "https") && !host.empty() && !port.empty())
            origin = scheme + "://" + host + ":" + port;
    }
    curl().url_cleanup(parsed);
    return origin;
}

// Returns why a redirect may not be followed, or an empty string when it may. The origin includes
// the scheme, so under SameOrigin a request that began with plain http can follow no redirect at
// all: a target must be https and then differs.
std::string HttpClient::refusedRedirect(HttpRequest const& request, std::string const& target)
{
    std::string origin = originOf(target);
    std::string const logged = maskAddress(target, request.m_secrets);
    if (!origin.starts_with("https://"))
        return "refused the redirect to " + logged + ": redirects are followed only to https addresses";
    if (request.m_redirectRule == HttpRedirects::SameOrigin && origin != request.m_origin)
        return "refused the redirect to " + logged + ": it leads to another server (" + maskAddress(origin, request.m_secrets)
            + ") and the request carries an account";
    // m_redirects counts the hops already followed, so exactly kMaxRedirects are allowed and the
    // next one is refused.
    if (request.m_redirects >= kMaxRedirects)
        return "refused the redirect to " + logged + ": more than " + std::to_string(kMaxRedirects) + " redirects";
    return {};
}

// Ends a request in error. It does not touch the curl handle or m_active, so a request that was
// started must have been through finish and been taken off the list before.
void HttpClient::fail(HttpRequest& request, std::string message)
{
    // Curl's own words may quote what it was given, as written or percent-encoded (an address).
    // The search goes on past each mask, which a secret made of stars would find again and again.
    for (std::string const& secret : request.m_secrets)
        for (std::size_t at = 0; !secret.empty() && (at = message.find(secret, at)) != std::string::npos; at += 3)
            message.replace(at, secret.size(), "***");
    // Then the rule of the addresses: a word that holds a secret once its escapes are decoded is
    // not shown at all.
    std::string masked;
    // Splits the message at blanks, quotes and brackets, copying those as they are, so that a
    // masked address leaves the words around it readable.
    for (std::size_t k = 0; k < message.size();) {
        auto const isBreak = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\'' || c == '"' || c == '(' || c == ')' || c == '<' || c == '>'; };
        std::size_t end = k;
        while (end < message.size() && !isBreak(message[end]))
            ++end;
        if (end == k) {
            masked += message[k++];
            continue;
        }
        std::string_view const word = std::string_view(message).substr(k, end - k);
        masked += holdsSecret(word, request.m_secrets) ? std::string("***") : std::string(word);
        k = end;
    }
    message = std::move(masked);
    request.m_error = true;
    request.m_errorMessage = std::move(message);
    request.m_done = true;
    Log::warning("HTTP GET " + request.m_loggedUrl + " failed: " + request.m_errorMessage);
}

// Releases the curl side of a request and does nothing if there is none. The private pointer must
// be read before the cleanup, and the Transfer deleted after it, as curl may use its buffers until
// then.
void HttpClient::finish(HttpRequest& request)
{
    auto* easy = static_cast<CURL*>(request.m_handle);
    if (!easy)
        return;
    Transfer* transfer = nullptr;
    curl().easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
    curl().multi_remove_handle(multi(m_multi), easy);
    curl().easy_cleanup(easy);
    request.m_handle = nullptr;
    delete transfer;
}

// One step of all transfers: let curl work, settle the finished ones, then end the late ones. It
// does not wait for the network, so it can run every frame.
void HttpClient::poll()
{
    if (!m_multi)
        return;
    int running = 0;
    curl().multi_perform(multi(m_multi), &running);

    int queued = 0;
    while (CURLMsg* message = curl().multi_info_read(multi(m_multi), &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto it = std::find_if(m_active.begin(), m_active.end(), [&](auto const& r) { return r->m_handle == easy; });
        if (it == m_active.end())
            continue;
        // Holds the request while it is off the list; the caller may have dropped its own pointer.
        std::shared_ptr<HttpRequest> request = *it;
        m_active.erase(it);

        Transfer* transfer = nullptr;
        curl().easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        long status = 0;
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->m_status = status;
        std::string reason;
        // Tested first, since curl reports the aborted transfer merely as a failed write.
        if (transfer && transfer->tooLarge)
            reason = "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes";
        else if (code != CURLE_OK)
            reason = transfer && transfer->errorBuffer[0] ? transfer->errorBuffer : curl().easy_strerror(code);
        char* location = nullptr;
        std::string target;
        // Curl gives the target as an absolute address, even when the server sent a relative one.
        // It belongs to the easy handle, so it is copied before finish.
        if (reason.empty() && status >= 300 && status < 400
            && curl().easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
            target = location;
        // Body, status and reason are all taken out before finish deletes the Transfer. The body
        // stays in m_text even if the status makes the request fail below.
        if (transfer)
            request->m_text = std::move(transfer->body);
        finish(*request);
        if (!target.empty()) {
            // The next hop goes out only when it keeps the request where it may go.
            std::string why = refusedRedirect(*request, target);
            if (why.empty()) {
                ++request->m_redirects;
                // The body of the redirect itself must not be mistaken for the reply if the next
                // hop fails.
                request->m_text.clear();
                Log::debug("HTTP GET " + request->m_loggedUrl + " redirected to " + maskAddress(target, request->m_secrets));
                why = startTransfer(*request, target);
                if (why.empty()) {
                    // Back on the list with a new handle but the old start time. The loop goes
                    // over curl's messages, not over m_active, so adding here does not disturb it.
                    m_active.push_back(request);
                    continue;
                }
            }
            fail(*request, why);
            continue;
        }
        if (reason.empty() && status >= 400)
            reason = "HTTP status " + std::to_string(status);
        // A redirect that names no place to go holds no reply, whatever its body says.
        if (reason.empty() && status >= 300 && status < 400)
            reason = "HTTP status " + std::to_string(status) + ": a redirect without a Location to follow";
        if (!reason.empty()) {
            fail(*request, reason);
        } else {
            request->m_done = true;
            Log::debug("HTTP GET " + request->m_loggedUrl + " done: " + std::to_string(status));
        }
    }

    double now = Time::realtimeSinceStartup();
    for (std::size_t i = 0; i < m_active.size();) {
        std::shared_ptr<HttpRequest> request = m_active[i];
        // Checked after the finished transfers, so a reply that arrived in this step counts even
        // if it is late. The limit covers the whole chain: with 10 s, a first hop of 6 s leaves 4
        // s for the rest.
        if (now - request->m_startTime >= request->m_timeout) {
            // `i` stays where it is, because the erase moves the next request into this place.
            m_active.erase(m_active.begin() + static_cast<std::ptrdiff_t>(i));
            finish(*request);
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", request->m_timeout);
            fail(*request, std::string("timed out after ") + seconds + " s");
        } else {
            ++i;
        }
    }
}

// Asks curl how many request bytes have gone out for each active transfer; zero means that its
// request is still waiting, for instance on the connection. With no active request the answer is
// true and curl is not loaded.
bool HttpClient::allSent() const
{
    for (auto const& request : m_active) {
        long sent = 0;
        curl().easy_getinfo(static_cast<CURL*>(request->m_handle), CURLINFO_REQUEST_SIZE, &sent);
        if (sent <= 0)
            return false;
    }
    return true;
}

// Returns early when a transfer has something to do, but moves nothing on itself; poll does that.
// Without curl it sleeps the full time, so a caller that loops does not spin.
void HttpClient::waitForActivity(int milliseconds)
{
    if (!multiHandle()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    int ready = 0;
    curl().multi_poll(multi(m_multi), nullptr, 0, milliseconds, &ready);
}

void HttpClient::cancelAll()
{
    // The list is emptied before any request is ended, so m_active never holds one whose handle is
    // gone.
    auto requests = std::move(m_active);
    m_active.clear();
    for (auto& request : requests) {
        finish(*request);
        fail(*request, "cancelled");
    }
}

// Does nothing for a request that is done or belongs to another client, so a finished result is
// not overwritten by "cancelled".
void HttpClient::cancel(HttpRequest& request)
{
    auto it = std::find_if(m_active.begin(), m_active.end(), [&](auto const& r) { return r.get() == &request; });
    if (it == m_active.end())
        return;
    // The list may hold the last owner, and `request` would dangle after the erase without this
    // copy.
    std::shared_ptr<HttpRequest> keep = *it;
    m_active.erase(it);
    finish(*keep);
    fail(*keep, "cancelled");
}

// Leaves any earlier runtime first, so there is one hook at a time and a second attach does not
// poll twice a frame. The hook captures `this`, so the client must detach before it goes away, as
// its destructor does.
void HttpClient::attach(Runtime& runtime)
{
    detach();
    m_runtime = &runtime;
    m_hook = runtime.addEndOfFrameHook([this] { poll(); });
}

void HttpClient::detach()
{
    // The stored pointer is used only while a runtime exists; after its end there is no hook left
    // to remove, and only the fields are reset.
    if (m_runtime && Runtime::exists())
        m_runtime->removeHook(m_hook);
    m_runtime = nullptr;
    m_hook = 0;
}

}
