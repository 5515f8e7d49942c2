#pragma once

#include "app/db/GameDBM.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace LearningTest {

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(TempFolder const&) = delete;
    TempFolder& operator=(TempFolder const&) = delete;
    std::filesystem::path const& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The small course most tests walk through, in place of the shipped one:
//   chapter 1: 3 lessons; chapter 2: 2 lessons, the second without a page document;
//   chapter 3: LOCKED, 1 lesson; chapter 4: no lessons; chapter 5: 2 lessons, the last one
//   viewed stored as 7.
extern char const* const kFixtureCourse;

// The trainer started on a data folder of its own: the shipped database copied there (and
// changed by `sql` when given), the main menu loaded, then the learning scenes driven by name.
class LearningRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the shipped database, runs `sql` on it and starts the main menu.
    void launch(std::string const& sql = kFixtureCourse);
    // Loads a scene at the end of the frame and runs two frames.
    void open(std::string const& scene);
    // Clicks the active button called `name` and runs the frames a scene load needs.
    void click(std::string const& name);
    // Runs frames.
    void frames(int n);
    // Every `key: value` line `inspect NAME` would print, as a map.
    std::map<std::string, std::string> inspect(std::string const& name);
    // The lesson last viewed of a chapter as stored in the live database.
    int storedLastLesson(int chapter);
    // Runs SQL on the live database.
    void execLive(std::string const& sql);

    TempFolder data;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::vector<std::string> warnings;

private:
    int m_logObserver { 0 };
};

}
