#pragma once

#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug,
    Info,
    Warning,
    Error };

// The engine's debug log: every message goes to standard error (at or above the console level)
// and to "trainer.log" in the data folder; `setEcho` also copies them to standard output
// (the script driver's `log on`).
class Log {
public:
    static void write(LogLevel level, std::string_view message);

    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    // Messages below this level are not printed on standard error (they still reach the file).
    static void setConsoleLevel(LogLevel level);
    static LogLevel consoleLevel();
    static void setEcho(bool echo);
    static bool echo();
    // Writes to the log file in the data folder; off in unit tests unless turned on. The file
    // "trainer.log" is appended only when it is a plain file there with one name (never through a
    // link, never a pipe), or made when absent; otherwise a warning on standard error.
    static void setFileEnabled(bool enabled);

    // Observers see every message (tests use this to check what was logged). Returns an id for removal.
    using Observer = void (*)(void* context, LogLevel, std::string_view);
    static int addObserver(Observer observer, void* context);
    static void removeObserver(int id);
};

}
