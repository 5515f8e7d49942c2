#pragma once

#include "app/web/Country.h"

#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class HttpRequest;
}

namespace API {

// A query parameter: its name and its value as text.
using QueryParameter = std::pair<std::string, std::string>;

// The small GET client of the nautical-school service, over the engine's non-blocking HTTP
// client. Every request carries its own completion handler, called once: with the parsed reply
// and true, or with a null reply and false (no connection, an error status, a timeout, a reply
// that is not JSON). Starting a request supersedes the one under way: the older one is cancelled
// and its handler never runs, so a late reply cannot finish a later step.
class Rest final : public Engine::Component {
public:
    using DLGNotifyValue = std::function<void(nlohmann::ordered_json const& response, bool callback)>;

    // How long a request may take before it ends as a failure.
    double timeoutSeconds { 20.0 };
    // Certificate authorities to trust instead of the system's; empty for the system's.
    std::string caFile;
    // The account's values the requests carry (name and password): no log line shows them, in
    // the address of a request or of any redirect it meets.
    std::vector<std::string> accountValues;

    std::string typeName() const override { return "Rest"; }
    void describe(Engine::Description& out) const override;

    // Starts the GET of `url` and the routine that waits for it. `loggedUrl` is how the log names
    // it (with the account masked). A missing handler is refused with a log line. A redirect is
    // followed only to https on the same server; any other fails the request.
    void GET(std::string const& url, DLGNotifyValue onDone, std::string const& loggedUrl = {});
    // The address of `path` under `baseUrl` with each parameter value percent-encoded on its own,
    // in the order given. With `masked` the values of "username" and "password" read "***".
    static std::string buildUrl(std::string const& baseUrl, std::string const& path, std::vector<QueryParameter> const& parameters,
        bool masked = false);
    // RFC 3986: letters, digits and "-._~" stay, every other byte becomes %XX.
    static std::string percentEncode(std::string const& value);

    // The entries of every array among the reply's top-level values, in reply order: "resellerId"
    // truncated to an int, "resellerName" without its backslashes. Elements that are not such
    // objects are skipped.
    static std::vector<Country> getCountriesList(nlohmann::ordered_json const& response);
    static std::vector<NavigationSchool> getSchoolsList(nlohmann::ordered_json const& response);

    // Replies nested deeper than this are refused unparsed: the service's lists are two levels
    // deep, and a hostile reply of millions of levels would stall the menu while it is parsed.
    static constexpr int kMaxReplyDepth = 32;
    // Whether the JSON text opens more than `limit` arrays or objects inside one another
    // (brackets inside strings do not count). One pass, no allocation.
    static bool nestedDeeperThan(std::string_view text, int limit);

    // A request is under way.
    bool busy() const { return static_cast<bool>(m_current); }

private:
    Engine::Routine WaitForRequest(std::shared_ptr<Engine::HttpRequest> request, DLGNotifyValue onDone, int serial);
    // Hands a finished request's outcome to its handler.
    static void deliver(Engine::HttpRequest const& request, DLGNotifyValue const& onDone);

    std::shared_ptr<Engine::HttpRequest> m_current;
    int m_serial { 0 };
    int m_dropped { 0 };
};

}
