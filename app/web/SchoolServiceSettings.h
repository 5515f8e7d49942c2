#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace API {

// Where the nautical-school service lives and the account the trainer uses with it. None of it
// is built in: it comes from the file "school-service.json" in the data folder
//   { "baseUrl": "https://...", "username": "...", "password": "...", "caFile": "/path/ca.pem" }
// and from the environment, which wins key by key: VHF_TRAINER_SCHOOL_SERVICE_URL, _USER,
// _PASSWORD and _CA. The account is sent only over https; the password is never logged.
struct SchoolServiceSettings {
    static constexpr char const* kFileName = "school-service.json";
    // The reason `load` gives when neither the file nor the environment names a service: the
    // usual case of a trainee without a school, nothing to warn about.
    static constexpr char const* kNotConfigured = "no school service is configured";

    // "https://host[:port][/prefix]", without a trailing slash.
    std::string baseUrl;
    std::string username;
    std::string password;
    // Certificate authorities to trust instead of the system's (a private service or a test
    // server); empty for the system's.
    std::string caFile;

    // The settings in force, or nothing when the service is not configured or the configuration
    // is refused; `why` then says so in words fit for the log (never the password).
    static std::optional<SchoolServiceSettings> load(std::string& why);
    static std::optional<SchoolServiceSettings> load(std::filesystem::path const& dataFolder, std::string& why);
};

}
