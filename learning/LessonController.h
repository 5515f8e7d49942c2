#pragma once

#include <string>

// The lesson screen's navigation over the course of the LearnController: which lesson is shown,
// its title and its page document, and moving to the previous or next lesson across chapter
// borders. Crossing a border stores the lesson opened as the last viewed of the chapter entered.
class LessonController {
public:
    // "Lessons/<language code>/Chapter<order>/<resource>" of the current chapter's last lesson
    // viewed; empty when there is no such lesson.
    static std::string getLessonPath();
    // Label "Chapterlbl", the chapter's order, label "Lessonlbl" and the lesson's position,
    // separated by spaces (a missing label leaves its part empty).
    static std::string getLessonTitleNavigator();
    // The first lesson of the first chapter: nothing before it.
    static bool isFirstLesson();
    // The last lesson of the last chapter: nothing after it.
    static bool isLastLesson();
    // One lesson back or on, into the neighbouring chapter at a border (passing a chapter's last
    // lesson is an advertisement occasion), and stores the lesson reached.
    static void goPrevious();
    static void goNext();
};
