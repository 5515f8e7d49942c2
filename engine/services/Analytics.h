#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// A parameter value of an event: text, a whole number, a number or a flag.
using AnalyticsValue = std::variant<std::string, long long, double, bool>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

enum class AnalyticsResult {
    Ok,
    InvalidName, // empty event name; nothing recorded
    WriteFailed, // the event file could not be written; the event still reached the log
};

// Usage events ("Simulation", "App Rate" with "Elección" = "Store"): each is one JSON line
// {"time", "event", "parameters"} appended to "analytics.jsonl" in the data folder, and a line in
// the debug log. Nothing is sent anywhere.
class Analytics {
public:
    static AnalyticsResult customEvent(std::string_view name, AnalyticsParameters const& parameters = {});
    // "Ok", "InvalidName", "WriteFailed": for the caller's log line.
    static std::string_view resultName(AnalyticsResult result);
    static std::filesystem::path eventFile();
};

}
