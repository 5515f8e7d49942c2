/*
 * Turns usage events into single JSON lines for a file in the data folder. customEvent builds the
 * line from the time, the name and the typed parameters, appends it through DataFile and copies it
 * to the debug log, whether or not the append worked. A failed append comes back as an
 * AnalyticsResult, which resultName turns into text.
 */
#include "engine/services/Analytics.h"

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::filesystem::path Analytics::eventFile()
{
    return Resources::dataPath("analytics.jsonl");
}

std::string_view Analytics::resultName(AnalyticsResult result)
{
    switch (result) {
    case AnalyticsResult::Ok:
        return "Ok";
    case AnalyticsResult::InvalidName:
        return "InvalidName";
    case AnalyticsResult::WriteFailed:
        return "WriteFailed";
    }
    return "Unknown";
}

AnalyticsResult Analytics::customEvent(std::string_view name, AnalyticsParameters const& parameters)
{
    if (name.empty()) {
        Log::warning("Analytics: event without a name not recorded");
        return AnalyticsResult::InvalidName;
    }
    // Made an object explicitly: an event without parameters then writes {} where a default json
    // value would write null.
    nlohmann::json params = nlohmann::json::object();
    // Each alternative keeps its own JSON type: true stays a flag and 3 a whole number, neither
    // becomes text.
    for (auto const& [key, value] : parameters)
        std::visit([&, k = key](auto const& v) { params[k] = v; }, value);
    nlohmann::json event {
        { "time", Time::now().format("yyyy-MM-ddTHH:mm:ss") },
        { "event", std::string(name) },
        { "parameters", std::move(params) },
    };
    // Names and values come from labels and documents; a stray invalid UTF-8 byte must not lose
    // the event, so it is replaced rather than thrown on.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    AnalyticsResult result = AnalyticsResult::Ok;
    try {
        std::filesystem::path file = eventFile();
        std::string why;
        if (!DataFile::append(file, line + '\n', why)) {
            result = AnalyticsResult::WriteFailed;
            // Said once for each reason, not at every event.
            static std::string lastRefusal;
            // Compared with the last reason only: reasons A, A, B, A give three warnings.
            if (why != lastRefusal) {
                lastRefusal = why;
                Log::warning("Analytics: events are not written to " + file.string() + ": " + why);
            }
        }
    } catch (ResourceError const&) {
        result = AnalyticsResult::WriteFailed;
    }
    Log::debug("Analytics event " + line + (result == AnalyticsResult::Ok ? "" : " (not written to the event file)"));
    return result;
}

}
