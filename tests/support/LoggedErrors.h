#pragma once

// Collects the error lines the log writes while it lives, so a test can say which errors a run
// gave and that nothing else followed. It stops listening when it goes, also when an assertion
// leaves the test early.

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class LoggedErrors {
public:
    LoggedErrors()
        : m_observer(Engine::Log::addObserver(
            [](void* self, Engine::LogLevel level, std::string_view message) {
                if (level >= Engine::LogLevel::Error)
                    static_cast<LoggedErrors*>(self)->lines.emplace_back(message);
            },
            this))
    {
    }
    ~LoggedErrors() { Engine::Log::removeObserver(m_observer); }
    LoggedErrors(LoggedErrors const&) = delete;
    LoggedErrors& operator=(LoggedErrors const&) = delete;

    // The error lines so far, oldest first.
    std::vector<std::string> lines;

private:
    int m_observer;
};

}
