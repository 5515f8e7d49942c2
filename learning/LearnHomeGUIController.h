#pragma once

#include "learning/Item.h"
#include "learning/Lesson.h"

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Canvas;
class GameObject;
class PagedScrollList;
class Text;
}

class Chapter;
class LearnController;
class PanelChapter;

// The learning home ("LearnHome"): one card per chapter on a horizontal paged list with its page
// markers, the lesson index of the chapter shown, and the question before a chapter evaluation.
class LearnHomeGUIController final : public Engine::Component {
public:
    // Starts the current chapter's evaluation, with the panel to show while its screen loads;
    // false when it cannot start (nothing to ask). The quiz module installs it; until then the
    // evaluation says it is not available.
    static std::function<bool(Engine::GameObject* loadingPanel)> startChapterEvaluation;

    // The panel of chapter cards, and the card made for each chapter.
    Engine::WeakRef<Engine::GameObject> chapterPanel;
    std::string chapterCardPrefab { "prefabs/learning/ChapterCard.xml" };
    Engine::WeakRef<Engine::GameObject> evaluationPanel;
    // The lesson index entry made for each lesson, under contentPanel.
    std::string sampleButtonPrefab { "prefabs/learning/LessonIndexEntry.xml" };
    Engine::WeakRef<Engine::GameObject> contentPanel;
    Engine::WeakRef<Engine::GameObject> panelBackChapter;
    Engine::WeakRef<Engine::Canvas> canvas;
    Engine::WeakRef<Engine::GameObject> chaptersContainer;
    Engine::WeakRef<Engine::PagedScrollList> pagedList;
    Engine::WeakRef<Engine::Text> beginEvalText;
    Engine::WeakRef<Engine::GameObject> loadingPanel;
    // The chapter's name over its lesson index.
    Engine::WeakRef<Engine::Text> indexTitle;
    Engine::WeakRef<Engine::Button> backButton;
    Engine::WeakRef<Engine::Button> backChapterButton;
    Engine::WeakRef<Engine::Button> evaluationStartButton;
    Engine::WeakRef<Engine::Button> evaluationCancelButton;

    std::vector<Item> itemList;
    std::vector<Engine::WeakRef<PanelChapter>> panelChapterList;
    // Real seconds since start-up when the screen started.
    double startTime { 0 };

    // Button handlers.
    void GoToIndex();
    void OnButtonBackChapterClick();
    void EvaluateChapter();
    void EvaluationPanelStart();
    void EvaluationPanelCancel();
    void GoToLesson(int orderNmb);
    void BackToMainMenu();
    void Continue();

    std::string typeName() const override { return "LearnHomeGUIController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void changeLabels();
    void SetSceneObjects(Chapter const& chapter, float x, float y, float z);
    void DestroyItemList();
    void generateItems(std::vector<Lesson> const& lessonList);
    void PopulateList();
    void wire(Engine::WeakRef<Engine::Button> const& button, void (LearnHomeGUIController::*handler)());

    LearnController* m_controller { nullptr };
    // The card texts the labels give, as the template would carry them.
    std::string m_lastLessonViewedText;
    std::string m_evaluationText;
    std::string m_indexText;
    std::string m_continueText;
};
