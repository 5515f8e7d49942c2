#pragma once

#include "tests/support/AppTestSupport.h"

#include "app/GameManager.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AppTest {

// The trainer's main menu as a launch brings it up: a fresh data folder, the database manager on
// it, the runtime on a manual clock, the main HTTP client polled once a frame.
class MenuLaunch : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the trainer as a new process would (after `before` has run on the live file), with the
    // system language of `locale`, and runs the first frame of the main menu.
    void launch(std::string const& before = {}, char const* locale = "en_GB.UTF-8");
    // Runs the splash of the launch to its end.
    void finishSplash();
    // Runs frames until no web request is under way, waiting for the network between them.
    void pumpWeb();

    // A button of the scene by object name (inactive ones too).
    void click(std::string const& buttonName);
    int stored(std::string const& column) const;
    // The analytics events written so far, one JSON text each.
    std::vector<std::string> analytics() const;

    TempFolder data;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    GameManager* gm { nullptr };

private:
    void stop();
};

}
