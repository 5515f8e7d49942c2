/*
 * Moves the reader through the course one lesson at a time and derives the page path and title
 * from where they stand. The place is not kept here: it is the LearnController's
 * currentChapterIndex (0-based, into chapterList) together with the open chapter's
 * lastLessonViewIndex (1-based), and the methods read it afresh on each call. goNext and
 * goPrevious test for the border first, then change the place and finish with setCurrentLesson.
 * With no chapter open both border tests answer true, so neither move does anything.
 */
#include "learning/LessonController.h"

#include "learning/LearnController.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include <algorithm>

namespace {

std::string labelText(std::string_view key)
{
    GameManager* gm = GameManager::instance();
    return gm ? gm->label(key) : std::string();
}

}

std::string LessonController::getLessonPath()
{
    LearnController* lc = LearnController::instance();
    Chapter* chapter = lc ? lc->GetCurrentChapter() : nullptr;
    Lesson const* lesson = chapter ? chapter->getLastLessonView() : nullptr;
    GameManager* gm = GameManager::instance();
    if (!lesson || !gm)
        return {};
    return "Lessons/" + gm->language.code + "/Chapter" + std::to_string(chapter->orderChapter) + "/" + lesson->resource;
}

std::string LessonController::getLessonTitleNavigator()
{
    LearnController* lc = LearnController::instance();
    Chapter* chapter = lc ? lc->GetCurrentChapter() : nullptr;
    if (!chapter)
        return {};
    return labelText(Constants::CHAPTER_LBL) + " " + std::to_string(chapter->orderChapter) + " " + labelText(Constants::LESSON_LBL)
        + " " + std::to_string(chapter->lastLessonViewIndex);
}

bool LessonController::isFirstLesson()
{
    LearnController* lc = LearnController::instance();
    Chapter* chapter = lc ? lc->GetCurrentChapter() : nullptr;
    if (!chapter)
        return true;
    return chapter->orderChapter == Constants::FIRST_CHAPTER && chapter->lastLessonViewIndex == 1;
}

bool LessonController::isLastLesson()
{
    LearnController* lc = LearnController::instance();
    Chapter* chapter = lc ? lc->GetCurrentChapter() : nullptr;
    if (!chapter)
        return true;
    // At or past the end: a last chapter without lessons has nothing after it either.
    return lc->currentChapterIndex == static_cast<int>(lc->chapterList.size()) - 1
        && chapter->lastLessonViewIndex >= chapter->lessonCount();
}

void LessonController::goNext()
{
    LearnController* lc = LearnController::instance();
    Chapter* chapter = lc ? lc->GetCurrentChapter() : nullptr;
    if (!chapter || isLastLesson())
        return;
    // A chapter that is at its end but is not the last one has a successor, so the index stays
    // inside chapterList. From lesson 5 of 5 the index goes up by one and the position becomes 1;
    // from lesson 3 of 5 the position becomes 4.
    if (chapter->lastLessonViewIndex >= chapter->lessonCount()) {
        if (GameManager* gm = GameManager::instance())
            gm->showAdvertisement();
        lc->currentChapterIndex += 1;
        lc->LoadLessonList();
        chapter = lc->GetCurrentChapter();
        chapter->lastLessonViewIndex = 1;
    } else
        chapter->lastLessonViewIndex += 1;
    lc->setCurrentLesson(chapter->lastLessonViewIndex);
}

void LessonController::goPrevious()
{
    LearnController* lc = LearnController::instance();
    Chapter* chapter = lc ? lc->GetCurrentChapter() : nullptr;
    // isFirstLesson goes by orderChapter, not by the list index, so the separate test of
    // currentChapterIndex keeps the index from reaching -1 when the first chapter listed has
    // another order.
    if (!chapter || isFirstLesson() || (chapter->lastLessonViewIndex <= 1 && lc->currentChapterIndex == 0))
        return;
    if (chapter->lastLessonViewIndex <= 1) {
        lc->currentChapterIndex -= 1;
        // Loaded before lessonCount is read below, which has to be that of the chapter entered.
        lc->LoadLessonList();
        chapter = lc->GetCurrentChapter();
        // A chapter without lessons still keeps a valid position: lesson 1 (shown as not available).
        chapter->lastLessonViewIndex = std::max(1, chapter->lessonCount());
    } else
        chapter->lastLessonViewIndex -= 1;
    lc->setCurrentLesson(chapter->lastLessonViewIndex);
}
