#pragma once

#include "tests/support/TempFolder.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// The trainer started on a data folder of its own: the shipped database copied there (and changed
// by the test's SQL), the main menu loaded, then the learning module's and the simulator's scenes
// driven by name, on a manual clock of 1/60 s a frame. Warnings and errors logged are kept.
class TrainerRun : public ::testing::Test {
protected:
    // With `locale`, the run has that system language (LC_ALL) until it ends.
    explicit TrainerRun(char const* locale = nullptr);

    void SetUp() override;
    void TearDown() override;

    // Copies the shipped database, runs `sql` on it and starts the main menu.
    void launch(std::string const& sql = {});
    // Loads a scene at the end of the frame and runs three frames.
    void open(std::string const& scene);
    // Clicks the active button called `name` and runs three frames.
    void click(std::string const& name);
    void frames(int n);
    // Runs frames for about that many seconds of game time.
    void seconds(double s);
    // Every `key: value` line `inspect NAME` would print, as a map: the shown object of that name,
    // else a hidden one, else none (an empty map).
    std::map<std::string, std::string> inspect(std::string const& name);
    // Whether an object of that name is active in the scene.
    bool shown(std::string const& name);
    // Runs SQL on the live database.
    void execLive(std::string const& sql);

    TempFolder data { "vhf-trainer-run" };
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::vector<std::string> warnings;

private:
    char const* m_locale { nullptr };
    int m_logObserver { 0 };
};

}
