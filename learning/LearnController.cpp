/*
 * Holds the course in memory and keeps the trainee's place in it. InitializeController fills
 * chapterList from the database; a page change then moves currentChapterIndex and has that
 * chapter's lessons read on first need. The other methods reach the chapter through
 * GetCurrentChapter, which turns a bad index into null. The last lesson viewed is written to the
 * database and to the chapter in memory, so the two agree.
 */
#include "learning/LearnController.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

LearnController* LearnController::instance()
{
    if (auto* stored = Engine::singleInstance<LearnController>())
        return stored;
    if (!Engine::Runtime::exists())
        return nullptr;
    // Covers a call made before the scene's own controller has stored itself in onCreate.
    auto* found = Engine::Runtime::current().findObjectOfType<LearnController>();
    if (found)
        Engine::keepSingleInstance(*found);
    return found;
}

void LearnController::onCreate() { Engine::keepSingleInstance(*this); }

void LearnController::InitializeController()
{
    currentChapterIndex = 0;
    chapterList = GetChapterList();
}

std::vector<Chapter> LearnController::GetChapterList()
{
    std::vector<Chapter> chapters;
    {
        // The inner block ends the session once the rows are copied; `rows` is a reference
        // obtained from it and must not be used later.
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query(Constants::QUERY_CHAPTERS);
        while (rows.read()) {
            Chapter chapter;
            // Columns are read by position, so QUERY_CHAPTERS must keep this order. Row order
            // matters too: the first row becomes index 0, which is also page 0 of the cards.
            chapter.chapterState = static_cast<ChapterState>(rows.getInt(0));
            chapter.chapterName = rows.getString(1);
            chapter.description = rows.getString(2);
            chapter.orderChapter = rows.getInt(3);
            chapter.lastLessonViewIndex = rows.getInt(4);
            chapters.push_back(std::move(chapter));
        }
    }
    if (chapters.empty())
        Engine::Log::warning("learning: the database lists no chapters in this language");
    return chapters;
}

void LearnController::handleChangeChapter(int chapter)
{
    // Stored unchecked: with 3 chapters, 3 or -1 makes GetCurrentChapter return null, and no
    // lessons are read.
    currentChapterIndex = chapter;
    LoadLessonList();
}

void LearnController::LoadLessonList()
{
    Chapter* chapter = GetCurrentChapter();
    if (chapter && !chapter->lessonList)
        chapter->setLessonList();
}

Chapter* LearnController::GetCurrentChapter()
{
    if (currentChapterIndex < 0 || currentChapterIndex >= static_cast<int>(chapterList.size()))
        return nullptr;
    // Points into chapterList, so InitializeController, which replaces the list, invalidates it.
    return &chapterList[static_cast<std::size_t>(currentChapterIndex)];
}

void LearnController::setCurrentLesson(int orderNmb)
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
    Chapter* chapter = GetCurrentChapter();
    if (!chapter)
        return;
    // The row is found by the chapter's own orderChapter, not by its position in chapterList.
    DBSession(GameDBM::Instance()).execute(Constants::QUERY_UPDATE_LLVIEW, { { "IDORDERLESSON", orderNmb }, { "IDCHAPTER", chapter->orderChapter } });
    chapter->lastLessonViewIndex = orderNmb;
}

void LearnController::describe(Engine::Description& out) const
{
    out.emplace_back("chapters", std::to_string(chapterList.size()));
    out.emplace_back("currentChapterIndex", std::to_string(currentChapterIndex));
    // The range test is repeated because GetCurrentChapter is not const.
    if (currentChapterIndex >= 0 && currentChapterIndex < static_cast<int>(chapterList.size())) {
        Chapter const& c = chapterList[static_cast<std::size_t>(currentChapterIndex)];
        out.emplace_back("orderChapter", std::to_string(c.orderChapter));
        out.emplace_back("chapterName", c.chapterName);
        out.emplace_back("lessons", c.lessonList ? std::to_string(c.lessonList->size()) : std::string("not loaded"));
        out.emplace_back("lastLessonViewIndex", std::to_string(c.lastLessonViewIndex));
    }
}
