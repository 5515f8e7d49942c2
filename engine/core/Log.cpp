#include "engine/core/Log.h"

#include "engine/core/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

    struct LogState {
        LogLevel consoleLevel { LogLevel::Info };
        bool echo { false };
        bool fileEnabled { std::getenv("VHF_TRAINER_TEST") == nullptr };
        bool fileTried { false };
        std::ofstream file;
        struct Entry {
            int id;
            Log::Observer observer;
            void* context;
        };
        std::vector<Entry> observers;
        int nextObserverId { 1 };
        std::mutex mutex; // only the audio thread besides the main one may log
    };

    LogState& state()
    {
        static LogState s;
        return s;
    }

    char const* levelName(LogLevel level)
    {
        switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        }
        return "?";
    }

}

void Log::write(LogLevel level, std::string_view message)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (level >= s.consoleLevel)
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
    if (s.echo)
        std::fprintf(stdout, "log: %.*s\n", static_cast<int>(message.size()), message.data());
    if (s.fileEnabled) {
        if (!s.fileTried) {
            s.fileTried = true;
            std::error_code ec;
            auto folder = Paths::dataFolder();
            if (!ec)
                s.file.open(folder / "trainer.log", std::ios::app);
        }
        if (s.file.is_open()) {
            s.file << '[' << levelName(level) << "] " << message << '\n';
            s.file.flush();
        }
    }
    for (auto const& entry : s.observers)
        entry.observer(entry.context, level, message);
}

void Log::setConsoleLevel(LogLevel level) { state().consoleLevel = level; }
LogLevel Log::consoleLevel() { return state().consoleLevel; }
void Log::setEcho(bool echo) { state().echo = echo; }
bool Log::echo() { return state().echo; }
void Log::setFileEnabled(bool enabled) { state().fileEnabled = enabled; }

int Log::addObserver(Observer observer, void* context)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextObserverId++;
    s.observers.push_back({ id, observer, context });
    return id;
}

void Log::removeObserver(int id)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.observers, [id](auto const& e) { return e.id == id; });
}

}
