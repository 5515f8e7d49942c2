#pragma once

#include "learning/Chapter.h"

#include "engine/core/Component.h"

#include <vector>

// The course as the trainee walks through it: the chapter list and the current chapter, kept
// across the loads between the learning home and the lesson screen. The first one made stays;
// the copy each load of the learning home brings removes itself. Leaving for the main menu (or
// from the quiz screens) removes it.
class LearnController final : public Engine::Component {
public:
    // The single instance. When none is stored it looks for one among the scene's objects, keeps
    // it across scene loads and stores it; null when there is none.
    static LearnController* instance();

    std::vector<Chapter> chapterList;
    // 0-based index into chapterList.
    int currentChapterIndex { 0 };

    // Starts over at the first chapter with a fresh chapter list.
    void InitializeController();
    // The chapters from the database, in order, lessons not yet read.
    std::vector<Chapter> GetChapterList();
    // The chapter cards' page-change handler: the page is the chapter index.
    void handleChangeChapter(int chapter);
    // Reads the current chapter's lessons unless they were read already.
    void LoadLessonList();
    // The current chapter, or null when there is none (an empty course).
    Chapter* GetCurrentChapter();
    // Stores `orderNmb` as the current chapter's last lesson viewed (with the tap sound).
    void setCurrentLesson(int orderNmb);

    std::string typeName() const override { return "LearnController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
};
