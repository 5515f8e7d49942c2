#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SystemLanguage { English,
    Spanish };

// What openURL does with an address it accepts: hand it to the desktop (`xdg-open`), or only
// remember it (headless runs and tests, the default until the desktop front end says otherwise).
enum class UrlOpenMode { Record,
    Launch };

enum class UrlOpenResult {
    Opened, // handed to xdg-open
    Recorded, // remembered instead (UrlOpenMode::Record)
    RefusedScheme, // not http, https or mailto, or not a well-formed address
    Failed, // xdg-open could not be started
};

// Facts about the running program and the machine, and the few things it asks of the system.
class Application {
public:
    // "Linux".
    static std::string platformName();
    // The version the build was configured with ("0.1.0").
    static std::string version();
    static bool isDebugBuild();
    // False: the trainer runs on a desktop.
    static bool isMobilePlatform();

    // The language the user's locale asks for: LC_ALL, else LC_MESSAGES, else LANG (the first
    // one set and not empty); Spanish when it names "es" ("es", "es_ES.UTF-8", "es@euro"),
    // English otherwise.
    static SystemLanguage systemLanguage();
    static SystemLanguage languageOfLocale(std::string_view locale);

    // An identifier of this installation: 32 hexadecimal digits made once and kept in the file
    // "device-id" of the data folder; the same on every later call and run.
    static std::string deviceUniqueIdentifier();

    // Opens an address with the system, for the schemes the trainer uses only: http, https
    // (the store page) and mailto (the feedback e-mail). Logs what it did. Never runs a shell.
    static UrlOpenResult openURL(std::string_view url);
    static void setUrlOpenMode(UrlOpenMode mode);
    static UrlOpenMode urlOpenMode();
    // Addresses accepted so far (recorded or opened), oldest first.
    static std::vector<std::string> const& openedUrls();
    static void clearOpenedUrls();

    // Asks the running runtime to end after the current frame.
    static void quit();

    // Whether the window is drawn in software (no graphics card): the desktop front end says so
    // when it opens the window; false headless.
    static bool drawnInSoftware();
    static void setDrawnInSoftware(bool software);
};

}
