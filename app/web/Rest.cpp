/*
 * Sends the school service's GET requests one at a time and turns its JSON replies into countries
 * and schools. GET starts the transfer and a routine that polls it frame by frame; when it is
 * done, deliver hands the outcome to the request's own handler. The serial number ties a routine
 * to the request it was started for, so a superseded one ends without delivering. buildUrl
 * prepares the address beforehand, and the two list readers work on the reply a handler receives.
 */
#include "app/web/Rest.h"

#include "engine/core/Log.h"
#include "engine/core/TextParsing.h"
#include "engine/services/HttpClient.h"

#include <cmath>
#include <limits>

namespace API {

namespace {

    // Shared by both list readers, since countries and schools arrive under the same two keys. The
    // top-level key names are ignored and duplicates are kept. An element {"resellerId": 7.9,
    // "resellerName": "A"} becomes the pair 7 and "A".
    std::vector<std::pair<int, std::string>> entriesOf(nlohmann::ordered_json const& response)
    {
        std::vector<std::pair<int, std::string>> entries;
        if (!response.is_object())
            return entries;
        for (auto const& [key, value] : response.items()) {
            if (!value.is_array())
                continue;
            for (auto const& element : value) {
                if (!element.is_object())
                    continue;
                auto id = element.find("resellerId");
                auto name = element.find("resellerName");
                if (id == element.end() || !id->is_number() || name == element.end() || !name->is_string())
                    continue;
                double number = std::trunc(id->get<double>());
                // Casting a double outside the int range is undefined behaviour, so such an id is
                // skipped before the cast. Written as a negation, the test would refuse NaN too.
                if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
                    continue;
                std::string text = name->get<std::string>();
                std::erase(text, '\\');
                entries.emplace_back(static_cast<int>(number), std::move(text));
            }
        }
        return entries;
    }

}

std::string Rest::percentEncode(std::string const& value) { return Engine::percentEncode(value); }

// The path is appended as it stands, without encoding. Parameters a = "x y" and b = "1" give
// "?a=x%20y&b=1"; an empty list adds no "?" at all.
std::string Rest::buildUrl(std::string const& baseUrl, std::string const& path, std::vector<QueryParameter> const& parameters, bool masked)
{
    std::string url = baseUrl + path;
    char separator = '?';
    for (auto const& [name, value] : parameters) {
        url += separator;
        separator = '&';
        bool secret = name == "username" || name == "password";
        url += percentEncode(name) + "=" + (masked && secret ? std::string("***") : percentEncode(value));
    }
    return url;
}

std::vector<Country> Rest::getCountriesList(nlohmann::ordered_json const& response)
{
    std::vector<Country> countries;
    // The loop keeps the temporary vector alive to its end, so the names can be moved out of it.
    for (auto& [id, name] : entriesOf(response))
        countries.push_back(Country { id, std::move(name) });
    return countries;
}

std::vector<NavigationSchool> Rest::getSchoolsList(nlohmann::ordered_json const& response)
{
    std::vector<NavigationSchool> schools;
    for (auto& [id, name] : entriesOf(response))
        schools.push_back(NavigationSchool { id, std::move(name) });
    return schools;
}

void Rest::GET(std::string const& url, DLGNotifyValue onDone, std::string const& loggedUrl)
{
    // Tested before anything is changed, so a refused call leaves the request under way running.
    if (!onDone) {
        Engine::Log::error("school service: a request without a completion handler was not sent");
        return;
    }
    // The old routine is stopped before its request is cancelled, so that it does not report the
    // cancellation to its handler.
    stopRoutine("WaitForRequest");
    if (m_current) {
        // The older request's reply, whenever it would come, no longer answers anything.
        ++m_dropped;
        Engine::Log::debug("school service: the request under way was superseded");
        Engine::HttpClient::main().cancel(*m_current);
        m_current.reset();
    }
    int serial = ++m_serial;
    Engine::HttpGetOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.loggedUrl = loggedUrl;
    options.caFile = caFile;
    options.secrets = accountValues;
    // Every request carries the account: a redirect may not take it to another server.
    options.redirects = Engine::HttpRedirects::SameOrigin;
    m_current = Engine::HttpClient::main().get(url, std::move(options));
    // The routine gets its own share of the request, which therefore outlives the reset of
    // m_current.
    startRoutine("WaitForRequest", WaitForRequest(m_current, std::move(onDone), serial));
}

Engine::Routine Rest::WaitForRequest(std::shared_ptr<Engine::HttpRequest> requestArg, DLGNotifyValue onDoneArg, int serial)
{
    // Copied into the routine's own frame before its first wait; the wait is a plain per-frame
    // poll (GCC 12 mishandles temporaries held across a co_await, such as a capturing predicate).
    std::shared_ptr<Engine::HttpRequest> request = requestArg;
    DLGNotifyValue onDone = onDoneArg;
    while (!request->done())
        co_await Engine::nextFrame();
    if (serial == m_serial) {
        // Cleared before the handler runs: inside it busy() is already false, and a GET started
        // there is neither counted as superseded nor wiped by a later reset.
        m_current.reset();
        deliver(*request, onDone);
    }
}

// With limit 2, "[[]]" passes and "[[[" is refused at its third bracket.
bool Rest::nestedDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            // Surplus closers take the depth below zero; the parser then rejects such text as not
            // JSON.
            --depth;
        }
    }
    return false;
}

void Rest::deliver(Engine::HttpRequest const& request, DLGNotifyValue const& onDone)
{
    if (request.error()) {
        onDone(nlohmann::ordered_json(), false);
        return;
    }
    if (nestedDeeperThan(request.text(), kMaxReplyDepth)) {
        Engine::Log::warning("school service: the reply to " + request.loggedUrl() + " is nested deeper than " + std::to_string(kMaxReplyDepth)
            + " levels; it is refused unread");
        onDone(nlohmann::ordered_json(), false);
        return;
    }
    // An empty body counts as success and becomes an empty object, from which both list readers
    // return an empty list. The last argument, false, makes a syntax error yield a discarded value
    // instead of an exception.
    nlohmann::ordered_json reply = request.text().empty() ? nlohmann::ordered_json::object()
                                                          : nlohmann::ordered_json::parse(request.text(), nullptr, false);
    if (reply.is_discarded()) {
        Engine::Log::warning("school service: the reply to " + request.loggedUrl() + " is not JSON");
        onDone(nlohmann::ordered_json(), false);
        return;
    }
    onDone(reply, true);
}

void Rest::describe(Engine::Description& out) const
{
    out.emplace_back("busy", busy() ? "true" : "false");
    out.emplace_back("requests", std::to_string(m_serial));
    out.emplace_back("superseded", std::to_string(m_dropped));
}

}
