/*
 * Gathers the service address and account from the settings file, lets the environment override
 * them, and then checks the result. The checks run in a fixed order and the first failure ends the
 * load with its reason in `why`. The file alone need not be complete, because the checks look at
 * the merged values.
 */
#include "app/web/SchoolServiceSettings.h"

#include "engine/core/DataFile.h"
#include "engine/core/Paths.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace API {

namespace {

    std::optional<std::string> environment(char const* name)
    {
        // An empty variable counts as unset, so it cannot blank a value from the file.
        char const* value = std::getenv(name);
        if (!value || !*value)
            return std::nullopt;
        return std::string(value);
    }

    // The host part of "https://host[:port]/...", empty when there is none.
    std::string authorityOf(std::string const& url, std::size_t schemeLength)
    {
        auto end = url.find_first_of("/?#", schemeLength);
        return url.substr(schemeLength, end == std::string::npos ? std::string::npos : end - schemeLength);
    }

}

std::optional<SchoolServiceSettings> SchoolServiceSettings::load(std::string& why)
{
    return load(Engine::Paths::dataFolder(), why);
}

std::optional<SchoolServiceSettings> SchoolServiceSettings::load(std::filesystem::path const& dataFolder, std::string& why)
{
    SchoolServiceSettings settings;
    std::filesystem::path file = dataFolder / kFileName;
    std::string refused;
    // Without bytes and without a reason in `refused`, loading goes on with the environment alone.
    if (auto bytes = Engine::DataFile::read(file, refused)) {
        auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            why = "the school service settings in " + file.string() + " are not a JSON object";
            return std::nullopt;
        }
        auto text = [&](char const* key, std::string& into) {
            // A missing key or a value that is not a string leaves the field as it was, that is,
            // empty.
            auto it = json.find(key);
            if (it != json.end() && it->is_string())
                into = it->get<std::string>();
        };
        text("baseUrl", settings.baseUrl);
        text("username", settings.username);
        text("password", settings.password);
        text("caFile", settings.caFile);
    } else if (!refused.empty()) {
        why = "the school service settings in " + file.string() + " are not read: " + refused;
        return std::nullopt;
    }
    if (auto v = environment("VHF_TRAINER_SCHOOL_SERVICE_URL"))
        settings.baseUrl = *v;
    if (auto v = environment("VHF_TRAINER_SCHOOL_SERVICE_USER"))
        settings.username = *v;
    if (auto v = environment("VHF_TRAINER_SCHOOL_SERVICE_PASSWORD"))
        settings.password = *v;
    if (auto v = environment("VHF_TRAINER_SCHOOL_SERVICE_CA"))
        settings.caFile = *v;

    if (settings.baseUrl.empty()) {
        why = kNotConfigured;
        return std::nullopt;
    }
    constexpr std::string_view https = "https://";
    if (!settings.baseUrl.starts_with(https)) {
        // The account travels in the query: over plain http anyone on the way could read it.
        why = "the school service address must start with https://; the account is never sent over plain http";
        return std::nullopt;
    }
    std::string authority = authorityOf(settings.baseUrl, https.size());
    if (authority.empty()) {
        why = "the school service address names no host";
        return std::nullopt;
    }
    // An account inside the address would escape the masking in Rest::buildUrl, which covers
    // parameters alone.
    if (authority.find('@') != std::string::npos) {
        why = "the school service address must not carry an account; give it as username and password";
        return std::nullopt;
    }
    // Request paths are appended to this address; after a "?" or "#" they would no longer be part
    // of the path.
    if (settings.baseUrl.find_first_of("?#", https.size()) != std::string::npos) {
        why = "the school service address must not carry a query or a fragment";
        return std::nullopt;
    }
    while (settings.baseUrl.ends_with('/'))
        settings.baseUrl.pop_back();
    if (settings.username.empty() || settings.password.empty()) {
        why = "the school service account (username and password) is not configured";
        return std::nullopt;
    }
    // Clears whatever reason the caller's string held from an earlier attempt.
    why.clear();
    return settings;
}

}
