#pragma once

#include <string>

// One lesson of a chapter, as the database lists it.
struct Lesson {
    std::string name;
    // 1-based; equals the lesson's position in its chapter.
    int orderLesson { 0 };
    // The name of the lesson's page document under Lessons/<language code>/Chapter<n>/.
    std::string resource;
};
