#pragma once

#include "learning/Lesson.h"

#include <optional>
#include <string>
#include <vector>

// A chapter's state as stored; nothing in the trainer changes it.
enum class ChapterState {
    LOCKED = 1,
    AVAILABLE = 2,
    FINISHED = 3,
};

// One chapter of the course: its texts in the trainee's language, its state, its lessons (read on
// demand) and the lesson last viewed in it.
class Chapter {
public:
    std::string chapterName;
    // The chapter's order number, from 1; its key in the database.
    int orderChapter { 0 };
    // Empty until setLessonList() has read them.
    std::optional<std::vector<Lesson>> lessonList;
    ChapterState chapterState { ChapterState::AVAILABLE };
    std::string description;
    // 1-based position in lessonList of the lesson last viewed.
    int lastLessonViewIndex { 1 };

    // The lesson at lastLessonViewIndex, or null when the lessons are not loaded or there is no
    // lesson at that position.
    Lesson const* getLastLessonView() const;
    // Reads the chapter's lessons from the database (replacing any read before). A stored
    // last-viewed position beyond the lessons there are is logged and taken back to 1.
    void setLessonList();
    // The number of lessons read (0 before setLessonList).
    int lessonCount() const { return lessonList ? static_cast<int>(lessonList->size()) : 0; }
};
