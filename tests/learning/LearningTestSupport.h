#pragma once

#include "tests/support/TrainerRun.h"

#include <string>

namespace LearningTest {

using TestSupport::TempFolder;

// The small course most tests walk through, in place of the shipped one:
//   chapter 1: 3 lessons; chapter 2: 2 lessons, the second without a page document;
//   chapter 3: LOCKED, 1 lesson; chapter 4: no lessons; chapter 5: 2 lessons, the last one
//   viewed stored as 7.
extern char const* const kFixtureCourse;

// The trainer run of the learning tests: an English desktop, the fixture course unless told.
class LearningRun : public TestSupport::TrainerRun {
protected:
    LearningRun()
        : TrainerRun("en_GB.UTF-8")
    {
    }

    // Copies the shipped database, runs `sql` on it and starts the main menu.
    void launch(std::string const& sql = kFixtureCourse) { TrainerRun::launch(sql); }
    // The lesson last viewed of a chapter as stored in the live database.
    int storedLastLesson(int chapter);
};

}
