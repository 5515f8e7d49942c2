// The learning home and the lesson screen driven as a trainee would, on a small course: moving
// across chapter borders, what is stored, the advertisement occasions, zoom, the page markers, a
// locked chapter, and lessons that cannot be shown.

#include "LearningTestSupport.h"

#include "learning/LearnController.h"
#include "learning/LearnHomeGUIController.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/core/Paths.h"
#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

using namespace LearningTest;

namespace {

// Counts the interstitials among all advertising calls recorded so far. The total keeps growing,
// so tests take it before an action and compare the difference.
int interstitials()
{
    int n = 0;
    for (auto const& call : Engine::Advertising::calls())
        n += call.call == "showInterstitial";
    return n;
}

// True if some line contains the given part, so a test need not know the full wording of a
// warning.
bool logged(std::vector<std::string> const& lines, std::string const& part)
{
    for (auto const& line : lines)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

// The tests rely on a five-chapter course: chapter 1 has three lessons, the second lesson of
// chapter 2 names a page that does not exist, chapter 3 is locked with one lesson, chapter 4 has
// none, and chapter 5 has two but remembers lesson 7. Changing that data changes what these tests
// prove.
class LearnNavigation : public LearningRun {
protected:
    // The learning home, turned to the card of `chapter`, then that chapter's lesson `lesson`
    // opened from its index.
    void openLesson(int chapter, int lesson)
    {
        // Starting from the home scene lets a test call this again while a lesson is open.
        open("LearnHome");
        click("Marker" + std::to_string(chapter));
        click("IndexButton" + std::to_string(chapter));
        click("Lesson" + std::to_string(lesson));
        // A failed ASSERT leaves only this helper; the calling test goes on and its own checks
        // then fail too.
        ASSERT_EQ(runtime->scenes().activeSceneName(), "Lesson");
    }
    // A copy of the screen's values at this moment. Call it again after a click; a copy kept from
    // before does not change.
    std::map<std::string, std::string> lesson() { return inspect("LessonScreen"); }
};

TEST_F(LearnNavigation, NextOnAChaptersLastLessonOpensLessonOneOfTheNextAndCountsAnAdvertisementOccasion)
{
    launch();
    openLesson(1, 3);
    EXPECT_EQ(lesson()["title"], "Chapter 1 Lesson 3");
    EXPECT_EQ(storedLastLesson(1), 3);
    // Chapter 2 is made to remember lesson 2, so arriving at lesson 1 shows that Next ignores the
    // remembered lesson, and the stored 1 shows that it was overwritten.
    execLive("UPDATE Chapters SET LastLessonView = 2 WHERE OrderChapter = 2");
    // Taken after the lesson is open, so advertisements on the way there are left out.
    int before = interstitials();

    click("NextButton");
    auto shown = lesson();
    EXPECT_EQ(shown["title"], "Chapter 2 Lesson 1");
    EXPECT_EQ(shown["page"], "Lessons/EN/Chapter2/Lesson01");
    EXPECT_EQ(storedLastLesson(2), 1);
    EXPECT_EQ(interstitials(), before + 1);

    // Within a chapter, next is no occasion.
    click("PreviousButton");
    // The two presses go from 2.1 to 1.3 and then to 1.2. The first crosses a chapter border
    // backwards, so the unchanged count below also shows that Previous is no occasion.
    click("PreviousButton");
    EXPECT_EQ(lesson()["title"], "Chapter 1 Lesson 2");
    click("NextButton");
    EXPECT_EQ(interstitials(), before + 1);
}

TEST_F(LearnNavigation, PreviousOnLessonOneOpensThePreviousChaptersLastLessonAndStoresIt)
{
    launch();
    openLesson(2, 1);
    // Reset to 1 so that the 3 read below must have been stored by the Previous press.
    execLive("UPDATE Chapters SET LastLessonView = 1 WHERE OrderChapter = 1");
    click("PreviousButton");
    EXPECT_EQ(lesson()["title"], "Chapter 1 Lesson 3");
    EXPECT_EQ(storedLastLesson(1), 3);
}

TEST_F(LearnNavigation, PreviousIsDisabledOnTheFirstLessonAndNextOnTheLastOfTheLastChapter)
{
    launch();
    openLesson(1, 1);
    auto first = lesson();
    EXPECT_EQ(first["previous"], "false");
    EXPECT_EQ(first["next"], "true");

    // Lesson 2 is the last of chapter 5, and chapter 5 is the last chapter, so Next has nowhere to
    // go.
    openLesson(5, 2);
    auto last = lesson();
    EXPECT_EQ(last["title"], "Chapter 5 Lesson 2");
    EXPECT_EQ(last["previous"], "true");
    EXPECT_EQ(last["next"], "false");
    // A press on the greyed-out key changes nothing.
    click("NextButton");
    EXPECT_EQ(lesson()["title"], "Chapter 5 Lesson 2");
}

TEST_F(LearnNavigation, FourteenZoomInsStopAtAboutTwoPointFourAndFourteenZoomOutsComeBackToTheStart)
{
    launch();
    openLesson(1, 1);
    // Kept as text and compared exactly at the end: zooming out fully must leave no drift in the
    // position.
    std::string origin = lesson()["position"];
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE("zoom in " + std::to_string(i));
        // Checked before each press, so the key has to stay enabled up to and including the
        // fourteenth.
        EXPECT_EQ(lesson()["zoomIn"], "true");
        click("ZoomInButton");
        EXPECT_EQ(lesson()["zoomOut"], "true");
    }
    auto zoomed = lesson();
    // Fourteen presses take the scale from 1.00 to 2.40, an average of 0.1 each.
    EXPECT_EQ(zoomed["scale"], "2.40");
    EXPECT_EQ(zoomed["zoomIn"], "false");
    EXPECT_EQ(zoomed["horizontalScroll"], "true");

    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE("zoom out " + std::to_string(i));
        EXPECT_EQ(lesson()["zoomOut"], "true");
        click("ZoomOutButton");
        EXPECT_EQ(lesson()["zoomIn"], "true");
    }
    auto back = lesson();
    EXPECT_EQ(back["scale"], "1.00");
    EXPECT_EQ(back["zoomOut"], "false");
    EXPECT_EQ(back["horizontalScroll"], "false");
    EXPECT_EQ(back["position"], origin);
}

// The page grows about its centre; at every step in and out the start of its lines and its top
// stay in view, not pushed out of it to the left and above.
TEST_F(LearnNavigation, ZoomKeepsThePagesLeftEdgeAndTopInView)
{
    launch();
    openLesson(1, 1);
    // Reads an object's rectangle as x, y, width and height. Text that cannot be read leaves
    // zeros, which the width assertion below catches for the page.
    auto rectOf = [this](std::string const& name) {
        std::istringstream in(inspect(name)["worldRect"]);
        float x = 0, y = 0, w = 0, h = 0;
        in >> x >> y >> w >> h;
        return std::array<float, 4> { x, y, w, h };
    };
    auto const view = rectOf("Viewport");
    // The page before any zoom, the reference for all later steps.
    auto const start = rectOf("LessonContent");
    ASSERT_GT(start[2], 0.0f);
    ASSERT_GE(start[0], view[0]);
    // Compares the page with the view and with its starting place, allowing half a unit for
    // rounding. The width check makes sure the page really grew, since one that never zoomed would
    // pass the edge checks.
    auto check = [&](std::string const& what, float widthAtLeast) {
        SCOPED_TRACE(what);
        auto page = rectOf("LessonContent");
        // In view, and never further in than it started (the page fills the view once wider).
        EXPECT_GE(page[0], view[0] - 0.5f) << "left edge";
        EXPECT_LE(page[0], start[0] + 0.5f) << "left edge";
        // Y grows upwards here, so the top edge is y plus height.
        EXPECT_LE(page[1] + page[3], view[1] + view[3] + 0.5f) << "top";
        EXPECT_GE(page[1] + page[3], start[1] + start[3] - 0.5f) << "top";
        EXPECT_GE(page[2], widthAtLeast);
    };
    for (int i = 1; i <= 14; ++i) {
        click("ZoomInButton");
        // Asks for 0.09 of the starting width per step, a little under the average 0.1. At step 14
        // the page must be at least 2.26 times as wide as at the start.
        check("zoom in " + std::to_string(i), start[2] * (1.0f + 0.09f * static_cast<float>(i)));
    }
    for (int i = 1; i <= 14; ++i) {
        click("ZoomOutButton");
        // On the way back the page only has to stay at least as wide as it started.
        check("zoom out " + std::to_string(i), start[2]);
    }
}

TEST_F(LearnNavigation, MarkersFillUpToTheCurrentPageAndNumberThePagesFromOne)
{
    launch();
    open("LearnHome");
    // One digit for each marker, 1 when filled. Markers are numbered from one but currentPage from
    // zero, so Marker3 gives "11100" and page "2".
    EXPECT_EQ(inspect("PagedList")["activeMarkers"], "10000");
    click("Marker3");
    EXPECT_EQ(inspect("PagedList")["activeMarkers"], "11100");
    EXPECT_EQ(inspect("PagedList")["currentPage"], "2");
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        auto marker = inspect("Marker" + std::to_string(i));
        EXPECT_EQ(marker["markerText"], std::to_string(i));
        EXPECT_EQ(marker["active"], i <= 3 ? "true" : "false");
    }
    // The page change reached the course too: chapter 3's lessons are loaded.
    auto course = inspect("LearnController");
    // This index counts from zero as well: 2 is chapter 3.
    EXPECT_EQ(course["currentChapterIndex"], "2");
    EXPECT_EQ(course["lessons"], "1");
}

TEST_F(LearnNavigation, ALockedCardShowsTheLockedLabelWithItsThreeButtonsDisabled)
{
    launch();
    open("LearnHome");
    auto locked = inspect("ChapterCard3");
    EXPECT_EQ(locked["chapterState"], "Locked");
    EXPECT_EQ(locked["evaluationButton"], "false");
    EXPECT_EQ(locked["indexButton"], "false");
    EXPECT_EQ(locked["continueButton"], "false");
    auto open1 = inspect("ChapterCard1");
    EXPECT_EQ(open1["chapterState"], "Available");
    EXPECT_EQ(open1["continueButton"], "true");
    EXPECT_EQ(open1["lastLessonViewed"], "Last lesson viewed: 1");
    EXPECT_EQ(inspect("ChapterCard5")["chapterState"], "Completed");

    click("Marker3");
    // The card reports its button as disabled; pressing it shows that no lesson opens either.
    click("ContinueButton3");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "LearnHome");
}

TEST_F(LearnNavigation, LessonsThatCannotBeShownShowTheNotAvailablePageAndSayWhy)
{
    launch();
    // A chapter without lessons.
    open("LearnHome");
    click("Marker4");
    click("ContinueButton4");
    // The lesson screen still opens and numbers the missing lesson 1, which keeps its title and
    // navigation working.
    auto empty = lesson();
    EXPECT_EQ(empty["page"], "not available");
    EXPECT_EQ(empty["title"], "Chapter 4 Lesson 1");
    EXPECT_TRUE(logged(warnings, "chapter 4 has no lessons"));
    EXPECT_EQ(inspect("Block1")["text"], "<b>Lesson not available</b>");
    // Its neighbours stay within reach.
    EXPECT_EQ(empty["previous"], "true");
    EXPECT_EQ(empty["next"], "true");
    click("NextButton");
    EXPECT_EQ(lesson()["title"], "Chapter 5 Lesson 1");
    // Goes from 5.1 to the empty chapter 4 and on to 3.1: a chapter without lessons is a stop of
    // its own in both directions.
    click("PreviousButton");
    click("PreviousButton");
    EXPECT_EQ(lesson()["title"], "Chapter 3 Lesson 1");

    // A lesson whose page document is missing.
    warnings.clear();
    openLesson(2, 2);
    EXPECT_EQ(lesson()["page"], "not available");
    EXPECT_TRUE(logged(warnings, "Lessons/EN/Chapter2/NoSuchPage"));
}

TEST_F(LearnNavigation, AStoredLessonBeyondTheChapterOpensAtLessonOne)
{
    launch();
    open("LearnHome");
    click("Marker5");
    // The warning comes as soon as the card is turned to, before Continue is pressed: lesson 7 is
    // stored but the chapter has two.
    EXPECT_TRUE(logged(warnings, "chapter 5 remembers lesson 7 of 2"));
    click("ContinueButton5");
    auto shown = lesson();
    EXPECT_EQ(shown["title"], "Chapter 5 Lesson 1");
    EXPECT_EQ(shown["page"], "Lessons/EN/Chapter5/Lesson01");
}

TEST_F(LearnNavigation, TheLessonScreenOpenedWithoutTheLearningHomeShowsTheNotAvailablePage)
{
    launch();
    // Goes straight to the scene, so no chapter has been chosen and neither key has a lesson to
    // lead to.
    open("Lesson");
    auto shown = lesson();
    EXPECT_EQ(shown["page"], "not available");
    EXPECT_EQ(shown["previous"], "false");
    EXPECT_EQ(shown["next"], "false");
}

TEST_F(LearnNavigation, BackToTheMainMenuReportsTheTimeInLearnAndEndsTheCourseController)
{
    launch();
    open("LearnHome");
    ASSERT_NE(LearnController::instance(), nullptr);
    int before = interstitials();
    // Lets 120 frames pass in the learning home, which the report must show as two seconds and a
    // fraction.
    frames(120);
    click("BackButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MainMenu");
    EXPECT_EQ(LearnController::instance(), nullptr);
    EXPECT_EQ(interstitials(), before + 1);

    std::ifstream events(Engine::Analytics::eventFile());
    // The last matching line is kept, so an earlier report in the same file does not count.
    std::string line, last;
    while (std::getline(events, line))
        if (line.find("Time In Learn") != std::string::npos)
            last = line;
    ASSERT_FALSE(last.empty());
    // Matching only "2." leaves room for the few extra frames the clicks take.
    EXPECT_NE(last.find("\"Seconds\":2."), std::string::npos) << last;
}

TEST_F(LearnNavigation, TheControllerKeepsTheChapterAcrossTheTwoScenesAndReloadsTheListAtHome)
{
    launch();
    openLesson(2, 1);
    // Remembered so that the return home can be shown to keep this very object, and not an equal
    // one made anew.
    LearnController* kept = LearnController::instance();
    click("BackButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "LearnHome");
    // The copy the learning home brings removed itself: the first one stays.
    EXPECT_EQ(LearnController::instance(), kept);
    EXPECT_EQ(runtime->findObjectsOfType<LearnController>().size(), 1u);
    EXPECT_EQ(inspect("ChapterCard2")["lastLessonViewed"], "Last lesson viewed: 1");
}

TEST_F(LearnNavigation, TheCourseFollowsTheLanguageStored)
{
    launch();
    // Language 2 is Spanish. It is set and the labels reloaded before the learning home opens, so
    // the scenes are built from the new texts.
    GameManager::instance()->setLanguage(2);
    GameManager::instance()->LoadLabels();
    openLesson(1, 2);
    auto shown = lesson();
    // The title checks the labels, the page path checks the lesson folder, and the card below
    // checks the chapter names from the course.
    EXPECT_EQ(shown["title"], "Capítulo 1 Lección 2");
    EXPECT_EQ(shown["page"], "Lessons/ES/Chapter1/Lesson02");
    click("BackButton");
    EXPECT_EQ(inspect("ChapterCard1")["chapterTitle"], "Nociones de radio");
    EXPECT_EQ(inspect("ChapterCard1")["chapterState"], "Disponible");
}

TEST_F(LearnNavigation, TheEvaluationButtonAsksFirstAndHandsTheStartToTheQuiz)
{
    launch();
    open("LearnHome");
    EXPECT_EQ(inspect("LearnHomeScreen")["evaluationShown"], "false");
    click("EvaluationButton1");
    EXPECT_EQ(inspect("LearnHomeScreen")["evaluationShown"], "true");
    // The question reads on two lines, its stored line break shown as one.
    std::string question = inspect("Text")["text"];
    EXPECT_NE(question.find("studied.\nReady?"), std::string::npos) << question;
    // Looks for a backslash followed by an n, the stored form, which must not reach the screen.
    EXPECT_EQ(question.find("\\n"), std::string::npos) << question;

    // Without the quiz installed, starting says so and closes the question.
    click("StartButton");
    EXPECT_EQ(inspect("LearnHomeScreen")["evaluationShown"], "false");
    EXPECT_TRUE(logged(warnings, "the chapter evaluation is not available"));

    // With it, the start goes to the quiz with the loading panel, for the chapter shown.
    Engine::GameObject* given = nullptr;
    // The hook is static and shared by all tests. The function put in it only records which object
    // it was handed.
    LearnHomeGUIController::startChapterEvaluation = [&](Engine::GameObject* loading) {
        given = loading;
        return true;
    };
    // A different chapter from the one asked about before, so the check at the end cannot pass on
    // a leftover choice.
    click("Marker2");
    click("EvaluationButton2");
    click("StartButton");
    // Cleared before the assertions: the function refers to the local `given`, and a failing
    // ASSERT would leave the test with the hook still pointing to it.
    LearnHomeGUIController::startChapterEvaluation = nullptr;
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->name(), "LoadingPanel");
    EXPECT_EQ(LearnController::instance()->GetCurrentChapter()->orderChapter, 2);
}

}
