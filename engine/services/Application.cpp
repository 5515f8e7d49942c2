/*
 * Answers questions about the program and its machine, and passes a few requests on to the system.
 * The language comes from the locale variables, and the device identifier from a file that is made
 * when no usable one is found. openURL filters an address, remembers it, and then either stops
 * there or starts xdg-open, depending on the mode set beforehand. The mode, the list of addresses
 * and the software drawing flag are shared by the whole process and have no lock.
 */
#include "engine/services/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

#ifndef VHF_APPLICATION_VERSION
#define VHF_APPLICATION_VERSION "0.0.0"
#endif

namespace Engine {

namespace {

    UrlOpenMode s_urlMode = UrlOpenMode::Record;
    bool s_drawnInSoftware = false;

    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    std::vector<std::string>& urlLog()
    {
        static std::vector<std::string> urls;
        return urls;
    }

    constexpr char const* kDeviceIdFile = "device-id";

    // Accepts exactly what deviceUniqueIdentifier writes: 32 digits in lower case. An identifier
    // with "A" to "F" counts as damaged and is replaced.
    bool isDeviceId(std::string const& text)
    {
        return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
        });
    }

    bool startsWithNoCase(std::string_view text, std::string_view prefix)
    {
        if (text.size() < prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
                return false;
        return true;
    }

    // Launches xdg-open with the address as its only argument. The intermediate child exits at
    // once and is reaped here, so the opener never lingers as a zombie of the trainer. A pipe
    // closed on exec tells whether xdg-open started at all: it carries errno when exec failed
    // (no xdg-open on this desktop) and just closes when the opener runs.
    bool launchOpener(std::string const& url)
    {
        char program[] = "xdg-open";
        // Copied before the fork, because execvp wants writable strings and the child should not
        // allocate memory between fork and exec.
        std::vector<char> arg(url.begin(), url.end());
        arg.push_back('\0');
        char* argv[] = { program, arg.data(), nullptr };

        int report[2];
        // The close-on-exec flag is what reports success: a working exec closes the last write
        // end, and the read below then returns 0.
        if (::pipe2(report, O_CLOEXEC) != 0)
            return false;
        pid_t child = ::fork();
        if (child < 0) {
            ::close(report[0]);
            ::close(report[1]);
            return false;
        }
        if (child == 0) {
            ::close(report[0]);
            // The second fork hands xdg-open over to the system's reaper, so the wait below lasts
            // only as long as the intermediate child, not as long as the opener.
            pid_t grandchild = ::fork();
            if (grandchild == 0) {
                ::setsid();
                ::execvp(program, argv);
                // Reached only when execvp failed; errno is saved first because later calls may
                // change it.
                int failure = errno;
                if (::write(report[1], &failure, sizeof failure) < 0) { }
                ::_exit(127);
            }
            ::_exit(grandchild < 0 ? 1 : 0);
        }
        ::close(report[1]);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        int failure = 0;
        ssize_t got = 0;
        // Blocks until the exec has happened or failed. The parent's own write end must be closed
        // by now, or the end of the pipe would never come.
        while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) { }
        ::close(report[0]);
        // All three must hold: the child ended normally, its fork worked, and the pipe closed
        // empty. An errno in the pipe makes `got` 4 where an int has four bytes.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
    }

}

std::string Application::platformName() { return "Linux"; }
std::string Application::version() { return VHF_APPLICATION_VERSION; }

bool Application::isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Application::isMobilePlatform() { return false; }

// Looks at the language code alone, in either case, and wants a separator or the end after it:
// "ES-mx" is Spanish, "est_EE" is not.
SystemLanguage Application::languageOfLocale(std::string_view locale)
{
    if (locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'e' && std::tolower(static_cast<unsigned char>(locale[1])) == 's') {
        if (locale.size() == 2)
            return SystemLanguage::Spanish;
        char next = locale[2];
        if (next == '_' || next == '-' || next == '.' || next == '@')
            return SystemLanguage::Spanish;
    }
    return SystemLanguage::English;
}

SystemLanguage Application::systemLanguage()
{
    // The first variable with a value decides, even if it is not Spanish: LC_ALL "C" with LANG
    // "es_ES" gives English.
    for (char const* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (char const* value = std::getenv(name); value && *value)
            return languageOfLocale(value);
    return SystemLanguage::English;
}

std::string Application::deviceUniqueIdentifier()
{
    try {
        auto bytes = Resources::readDataFile(kDeviceIdFile);
        std::string stored(bytes.begin(), bytes.end());
        while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back())))
            stored.pop_back();
        if (isDeviceId(stored))
            return stored;
        Log::warning("Device identifier file is damaged; making a new identifier");
    } catch (ResourceError const& e) {
        // Absent: the first run on this machine. Anything else in its place (a pipe, a link, a
        // file with a second name) is not read, and is replaced by a file of our own below.
        std::error_code ec;
        if (std::filesystem::symlink_status(Paths::dataFolder() / kDeviceIdFile, ec).type() != std::filesystem::file_type::not_found)
            Log::warning(std::string("Device identifier not read: ") + e.what());
    }
    std::random_device entropy;
    std::string id;
    char const* digits = "0123456789abcdef";
    // Four words of eight digits make the 32 that isDeviceId asks for. Digits are taken from the
    // low end, so a word ending in 1f adds "f1" first.
    for (int i = 0; i < 4; ++i) {
        std::uint32_t word = entropy();
        for (int n = 0; n < 8; ++n, word >>= 4)
            id += digits[word & 0xf];
    }
    std::string line = id + "\n";
    try {
        Resources::writeDataFile(kDeviceIdFile, std::span(reinterpret_cast<std::uint8_t const*>(line.data()), line.size()));
    } catch (ResourceError const& e) {
        // The identifier still serves this run; the next run makes another.
        Log::error(std::string("Cannot store the device identifier: ") + e.what());
    }
    return id;
}

UrlOpenResult Application::openURL(std::string_view url)
{
    std::string const address(url);
    bool schemeOk = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://") || startsWithNoCase(url, "mailto:");
    // Blanks and control characters are refused anywhere in the address. The cast keeps UTF-8
    // bytes from 0x80 up out of this test, as a signed char would make them negative.
    bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
    });
    if (!schemeOk || !clean) {
        Log::warning("openURL refused \"" + address + "\": only well-formed http, https and mailto addresses are opened");
        return UrlOpenResult::RefusedScheme;
    }
    // Remembered before the launch, so openedUrls also lists an address whose xdg-open then fails
    // to start.
    urlLog().push_back(address);
    if (s_urlMode == UrlOpenMode::Record) {
        Log::info("openURL (recorded, not opened): " + address);
        return UrlOpenResult::Recorded;
    }
    if (!launchOpener(address)) {
        Log::error("openURL could not start xdg-open for " + address);
        return UrlOpenResult::Failed;
    }
    Log::info("openURL: " + address);
    return UrlOpenResult::Opened;
}

void Application::setUrlOpenMode(UrlOpenMode mode) { s_urlMode = mode; }
UrlOpenMode Application::urlOpenMode() { return s_urlMode; }
std::vector<std::string> const& Application::openedUrls() { return urlLog(); }
void Application::clearOpenedUrls() { urlLog().clear(); }

bool Application::drawnInSoftware() { return s_drawnInSoftware; }
void Application::setDrawnInSoftware(bool software) { s_drawnInSoftware = software; }

void Application::quit()
{
    if (Runtime::exists())
        Runtime::current().requestQuit();
}

}
