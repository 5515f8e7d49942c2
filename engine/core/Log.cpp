#include "engine/core/Log.h"

#include "engine/core/DataFile.h"
#include "engine/core/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Engine {

namespace {

    struct LogState {
        LogLevel consoleLevel { LogLevel::Info };
        bool echo { false };
        bool fileEnabled { std::getenv("VHF_TRAINER_TEST") == nullptr };
        bool fileTried { false };
        int file { -1 };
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

    // The log is appended only to a plain file of the data folder itself: a link there would
    // send the trainer's lines wherever it points, and a pipe would stall the trainer.
    //
    // A data folder that is missing (not made yet) or that cannot be written is not the log's to
    // report: the start-up check of the data folder makes it or says why it cannot, with the
    // system's real reason. `retry` is set while the folder is missing, so that the log starts once
    // the folder is made.
    int openLogFile(std::filesystem::path const& path, bool& retry)
    {
        retry = false;
        std::string why;
        DataFile::Handle file = DataFile::open(path, O_WRONLY | O_APPEND | O_CREAT, why);
        if (!file) {
            std::filesystem::path const folder = path.parent_path();
            if (::access(folder.c_str(), W_OK | X_OK) != 0)
                retry = errno == ENOENT;
            else
                std::fprintf(stderr, "[warning] the log is not written to %s: %s\n", path.c_str(), why.c_str());
        }
        return file.release();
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
            bool retry = false;
            s.file = openLogFile(Paths::dataFolder() / "trainer.log", retry);
            s.fileTried = !retry;
        }
        if (s.file >= 0) {
            std::string line = std::string("[") + levelName(level) + "] ";
            line.append(message);
            line += '\n';
            // One write per line, so that lines of two runs never interleave inside a line.
            for (std::size_t done = 0; done < line.size();) {
                ssize_t n = ::write(s.file, line.data() + done, line.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
        }
    }
    for (auto const& entry : s.observers)
        entry.observer(entry.context, level, message);
}

void Log::setConsoleLevel(LogLevel level) { state().consoleLevel = level; }
LogLevel Log::consoleLevel() { return state().consoleLevel; }
void Log::setEcho(bool echo) { state().echo = echo; }
bool Log::echo() { return state().echo; }
void Log::setFileEnabled(bool enabled)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.fileEnabled = enabled;
    // Opened again, in the data folder of the time, at the next message.
    if (s.file >= 0)
        ::close(s.file);
    s.file = -1;
    s.fileTried = false;
}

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
