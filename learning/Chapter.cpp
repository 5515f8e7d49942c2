/*
 * Loads a chapter's lessons from the database and finds the one last viewed. setLessonList must
 * run before getLastLessonView can return a lesson, and it brings a remembered position outside
 * the list back to 1.
 */
#include "learning/Chapter.h"

#include "app/Constants.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"

Lesson const* Chapter::getLastLessonView() const
{
    if (!lessonList || lastLessonViewIndex < 1 || lastLessonViewIndex > static_cast<int>(lessonList->size()))
        return nullptr;
    // Positions count from 1, so position 3 is element 2. The pointer is valid until the list is
    // read again.
    return &(*lessonList)[static_cast<std::size_t>(lastLessonViewIndex - 1)];
}

void Chapter::setLessonList()
{
    // Filled apart from lessonList, so a query that throws leaves the earlier list in place.
    std::vector<Lesson> lessons;
    {
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query(Constants::QUERY_LESSON_BY_CHAPTER, { { "IDCHAPTER", orderChapter } });
        while (rows.read()) {
            Lesson lesson;
            lesson.name = rows.getString(0);
            lesson.orderLesson = rows.getInt(1);
            lesson.resource = rows.getString(2);
            lessons.push_back(std::move(lesson));
        }
    }
    lessonList = std::move(lessons);

    // With no lessons the position is left alone, and getLastLessonView returns null.
    if (lessonList->empty())
        Engine::Log::warning("learning: chapter " + std::to_string(orderChapter) + " has no lessons");
    else if (lastLessonViewIndex < 1 || lastLessonViewIndex > lessonCount()) {
        Engine::Log::warning("learning: chapter " + std::to_string(orderChapter) + " remembers lesson "
            + std::to_string(lastLessonViewIndex) + " of " + std::to_string(lessonCount()) + "; it opens at lesson 1");
        lastLessonViewIndex = 1;
    }
}
