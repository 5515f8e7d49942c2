/*
 * Gives engine tests a runtime that is stepped by hand and a list of the log messages written
 * meanwhile. The log observer holds the fixture's own address, so the destructor must remove it
 * before the list goes away.
 */
#pragma once

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A runtime on a manual clock at 1/60 s per frame, with the log captured.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture()
        : runner(runtime)
    {
        logObserver = Engine::Log::addObserver([](void* self, Engine::LogLevel, std::string_view message) {
            static_cast<EngineFixture*>(self)->logged.emplace_back(message);
        },
            this);
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    }
    ~EngineFixture() override
    {
        Engine::Log::removeObserver(logObserver);
        Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
    }

    bool loggedContaining(std::string const& part) const
    {
        for (auto const& line : logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    Engine::Runtime runtime;
    // Declared after the runtime it is built on, so it is constructed later and destroyed earlier.
    Engine::HeadlessRunner runner;
    std::vector<std::string> logged;
    int logObserver { 0 };
};
