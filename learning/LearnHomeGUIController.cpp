/*
 * Runs the learning home: it builds a card for each chapter, shows a chapter's lesson index and
 * asks before an evaluation. onCreate finds the shared LearnController and wires the fixed
 * buttons; onStart has it read the chapters, fetches the labels and then makes the cards. Page
 * changes go to the controller, so the card buttons carry no chapter of their own and act on
 * whichever chapter is current there. The index is rebuilt through itemList each time it is
 * opened. Scene references may be unset and are tested before use.
 */
#include "learning/LearnHomeGUIController.h"

#include "learning/LearnController.h"
#include "learning/PanelChapter.h"
#include "learning/QuizController.h"
#include "learning/SampleButton.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFile.h"
#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Labels.h"
#include "engine/ui/PagedScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::function<bool(Engine::GameObject* loadingPanel)> LearnHomeGUIController::startChapterEvaluation;

namespace {

constexpr float kIndexEntryHeight = 64.0f;
constexpr float kIndexEntrySpacing = 10.0f;

// Gives an empty string when there is no GameManager, so texts set from it turn blank instead of
// failing.
std::string labelText(std::string_view key)
{
    GameManager* gm = GameManager::instance();
    return gm ? gm->label(key) : std::string();
}

void playTap()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
}

void setText(Engine::WeakRef<Engine::Text> const& text, std::string value)
{
    if (text)
        text->setText(std::move(value));
}

void show(Engine::WeakRef<Engine::GameObject> const& object, bool visible)
{
    if (object)
        object->setActive(visible);
}

}

// Binds a member function to this object and skips an unset button. Each call adds a listener, so
// wiring the same button twice would run its handler twice.
void LearnHomeGUIController::wire(Engine::WeakRef<Engine::Button> const& button, void (LearnHomeGUIController::*handler)())
{
    if (button)
        button->onClick.addListener([this, handler] { (this->*handler)(); });
}

void LearnHomeGUIController::onCreate()
{
    show(evaluationPanel, false);
    // May be null. onStart then reports it and stops, but the buttons wired below still respond,
    // so the trainee can go back to the main menu.
    m_controller = LearnController::instance();
    wire(backButton, &LearnHomeGUIController::BackToMainMenu);
    wire(backChapterButton, &LearnHomeGUIController::OnButtonBackChapterClick);
    wire(evaluationStartButton, &LearnHomeGUIController::EvaluationPanelStart);
    wire(evaluationCancelButton, &LearnHomeGUIController::EvaluationPanelCancel);
}

void LearnHomeGUIController::onStart()
{
    // Taken before the early returns, since BackToMainMenu subtracts it even when no course could
    // be shown.
    startTime = Engine::Time::realtimeSinceStartup();
    float width = canvas ? canvas->referenceResolution.x : Engine::Canvas::kDefaultReferenceResolution.x;
    if (!m_controller) {
        Engine::Log::error("LearnHome: no LearnController in the scene; the course cannot be shown");
        return;
    }
    // Stops only when a GameManager exists and reports no database; with no GameManager at all the
    // start goes on.
    if (GameManager* gm = GameManager::instance(); gm && !gm->hasDatabase())
        return;
    // Has to come before the loop over chapterList, and changeLabels has to come before it too,
    // because the cards copy the label texts cached there.
    m_controller->InitializeController();
    panelChapterList.clear();
    changeLabels();
    // Each card is handed an x one reference width beyond the one before: with a width of 800 the
    // values are 0, 800, 1600.
    float x = 0;
    for (Chapter const& chapter : m_controller->chapterList) {
        SetSceneObjects(chapter, x, 0, 0);
        x += width;
    }
    if (Engine::PagedScrollList* list = pagedList.get()) {
        list->gameObject().setActive(true);
        // The page number is used directly as the chapter index, which holds as long as there is
        // one page per chapter in chapterList order. A card skipped by SetSceneObjects would shift
        // the later pages against the chapters.
        list->onPageChanged.addListener([this](int page) {
            if (m_controller)
                m_controller->handleChangeChapter(page);
        });
    }
    Engine::Advertising::fetchRewarded();
}

void LearnHomeGUIController::changeLabels()
{
    // The scan only reaches texts that are shown: the hidden panels are shown around it (within
    // this frame, so nothing of it is seen).
    show(panelBackChapter, true);
    show(evaluationPanel, true);
    show(loadingPanel, true);
    if (GameManager* gm = GameManager::instance())
        Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
    show(evaluationPanel, false);
    show(loadingPanel, false);
    // Cached once for the screen; SetSceneObjects reads these four for every card.
    m_lastLessonViewedText = labelText(Constants::LASTLV_LBL);
    m_evaluationText = labelText(Constants::EVAL_LBL);
    m_indexText = labelText(Constants::INDEX_LBL);
    m_continueText = labelText(Constants::CONT_LBL);
    // The question is one text of two lines: its stored line break is shown as one, not as the two
    // characters backslash and n.
    setText(beginEvalText, Engine::expandLineBreaks(labelText(Constants::BEGIN_EVALTEXT_LBL)));
    // The index panel ends hidden, so the screen opens on the cards; GoToIndex shows it again.
    show(panelBackChapter, false);
}

// Makes one chapter's card from the prefab, fills its texts, wires its three buttons and records
// it in panelChapterList. Without a container nothing is made. A prefab that cannot be made is
// logged and only that card is skipped, as the caller's loop goes on, so panelChapterList can be
// shorter than chapterList.
void LearnHomeGUIController::SetSceneObjects(Chapter const& chapter, float x, float y, float z)
{
    Engine::GameObject* container = chaptersContainer.get();
    if (!container)
        return;
    Engine::GameObject* card = nullptr;
    try {
        card = &Engine::instantiatePrefab(gameObject().runtime(), chapterCardPrefab, container);
    } catch (std::exception const& e) {
        Engine::Log::error(std::string("LearnHome: ") + e.what());
        return;
    }
    // Object names use the chapter's order number: orderChapter 2 gives "ChapterCard2",
    // "ContinueButton2", "EvaluationButton2" and "IndexButton2". The names are distinct only while
    // the order numbers are.
    std::string n = std::to_string(chapter.orderChapter);
    card->setName("ChapterCard" + n);
    PanelChapter* panel = card->getComponent<PanelChapter>();
    if (!panel) {
        Engine::Log::error("LearnHome: " + chapterCardPrefab + " has no PanelChapter on its root");
        return;
    }
    setText(panel->chapSelect, labelText(Constants::CHAPS_LBL));
    setText(panel->chapterTitle, chapter.chapterName);
    setText(panel->description, chapter.description);
    setText(panel->lastLessonViewed, m_lastLessonViewedText + std::to_string(chapter.lastLessonViewIndex));
    switch (chapter.chapterState) {
    case ChapterState::LOCKED:
        setText(panel->chapterState, labelText(Constants::STATE_LOCK_LBL));
        break;
    case ChapterState::AVAILABLE:
        setText(panel->chapterState, labelText(Constants::STATE_AVAIL_LBL));
        break;
    case ChapterState::FINISHED:
        setText(panel->chapterState, labelText(Constants::STATE_FINISH_LBL));
        break;
    // The state is cast from a database integer, so a value outside the three above can arrive
    // here. The card then shows no state text, and because it is not LOCKED its buttons stay
    // usable.
    default:
        setText(panel->chapterState, {});
        break;
    }
    setText(panel->evaluationText, m_evaluationText);
    setText(panel->indexText, m_indexText);
    setText(panel->continueText, m_continueText);

    bool open = chapter.chapterState != ChapterState::LOCKED;
    // The buttons carry the chapter's number, so a script (or a test) can press the ones of the
    // card it means.
    auto setUp = [&](Engine::WeakRef<Engine::Button> const& button, char const* name, void (LearnHomeGUIController::*handler)()) {
        if (!button)
            return;
        button->interactable = open;
        button->gameObject().setName(std::string(name) + n);
        wire(button, handler);
    };
    setUp(panel->continueButton, "ContinueButton", &LearnHomeGUIController::Continue);
    setUp(panel->evaluationButton, "EvaluationButton", &LearnHomeGUIController::EvaluateChapter);
    setUp(panel->indexButton, "IndexButton", &LearnHomeGUIController::GoToIndex);

    if (auto* rect = card->getComponent<Engine::RectTransform>()) {
        rect->anchoredPosition = { x, y };
        rect->setOffsetMin({ 0.0f, 0.0f });
        rect->setOffsetMax({ 1.0f, 1.0f });
    }
    (void)z;
    card->transform().setLocalScale(glm::vec3(1.0f));
    panelChapterList.push_back(panel->refAs<PanelChapter>());
}

void LearnHomeGUIController::Continue()
{
    playTap();
    // Leaves the stored last lesson as it is; GoToLesson is the way in that changes it.
    gameObject().runtime().scenes().loadScene(Constants::LESSON_SCENE);
}

void LearnHomeGUIController::GoToIndex()
{
    playTap();
    // Done before the chapter is looked up, so with no current chapter the index opens empty
    // instead of keeping the previous entries.
    DestroyItemList();
    Chapter* chapter = m_controller ? m_controller->GetCurrentChapter() : nullptr;
    if (chapter) {
        // Needed for the first chapter: InitializeController sets index 0 without reading lessons,
        // and the trainee may open the index before any page change. For a chapter already read it
        // does nothing.
        m_controller->LoadLessonList();
        // A chapter whose lessons are still unread gives an empty index.
        generateItems(chapter->lessonList ? *chapter->lessonList : std::vector<Lesson> {});
        setText(indexTitle, labelText(Constants::CHAPTER_LBL) + " " + std::to_string(chapter->orderChapter) + ": " + chapter->chapterName);
    }
    PopulateList();
    show(panelBackChapter, true);
}

void LearnHomeGUIController::DestroyItemList()
{
    // itemList is cleared even when contentPanel is unset, so generateItems starts from an empty
    // list and cannot append to the last chapter's entries.
    if (Engine::GameObject* content = contentPanel.get())
        for (auto const& child : content->children()) {
            // Renamed at once: the entries of the new list take the same names this frame.
            child->setName(child->name() + "Removed");
            child->setActive(false);
            gameObject().runtime().destroy(*child);
        }
    itemList.clear();
}

void LearnHomeGUIController::generateItems(std::vector<Lesson> const& lessonList)
{
    for (Lesson const& lesson : lessonList)
        itemList.push_back({ lesson.name, lesson.orderLesson });
}

// Makes one entry per item from the top down and then sizes the content to fit. `top` is the
// offset of the next entry and grows by 74 (64 high plus 10 spacing), so three entries sit at 0,
// -74 and -148.
void LearnHomeGUIController::PopulateList()
{
    Engine::GameObject* content = contentPanel.get();
    if (!content)
        return;
    float top = 0;
    for (Item const& item : itemList) {
        Engine::GameObject* entry = nullptr;
        try {
            entry = &Engine::instantiatePrefab(gameObject().runtime(), sampleButtonPrefab, content);
        } catch (std::exception const& e) {
            Engine::Log::error(std::string("LearnHome: ") + e.what());
            // Gives up on the whole list, since the remaining entries would use the same prefab;
            // the content height is then left as it was.
            return;
        }
        entry->setName("Lesson" + std::to_string(item.orderNmb));
        if (auto* rect = entry->getComponent<Engine::RectTransform>()) {
            // Anchors and pivot on the top edge make y count downward from the top of the content,
            // and the zero width delta stretches the entry across it.
            rect->anchorMin = { 0.0f, 1.0f };
            rect->anchorMax = { 1.0f, 1.0f };
            rect->pivot = { 0.5f, 1.0f };
            rect->sizeDelta = { 0.0f, kIndexEntryHeight };
            rect->anchoredPosition = { 0.0f, -top };
        }
        top += kIndexEntryHeight + kIndexEntrySpacing;
        if (auto* sample = entry->getComponent<SampleButton>()) {
            setText(sample->nameLabel, std::to_string(item.orderNmb) + ". " + item.name);
            // Copied by value for the listener, which runs long after this loop's `item` is gone.
            int order = item.orderNmb;
            if (sample->button)
                sample->button->onClick.addListener([this, order] { GoToLesson(order); });
        }
    }
    // Takes off the spacing added after the last entry: three entries give 222 - 10 = 212. With no
    // entries the result would be -10, which is raised to 0.
    if (auto* rect = content->getComponent<Engine::RectTransform>())
        rect->sizeDelta.y = std::max(0.0f, top - kIndexEntrySpacing);
}

void LearnHomeGUIController::GoToLesson(int orderNmb)
{
    // Recorded before the lesson scene is loaded. The tap sound comes from setCurrentLesson, so
    // none is played here.
    if (m_controller)
        m_controller->setCurrentLesson(orderNmb);
    gameObject().runtime().scenes().loadScene(Constants::LESSON_SCENE);
}

void LearnHomeGUIController::OnButtonBackChapterClick()
{
    show(panelBackChapter, false);
    show(chapterPanel, true);
}

void LearnHomeGUIController::EvaluateChapter()
{
    playTap();
    // The text and the start button are restored on every opening, because a failed
    // EvaluationPanelStart leaves the "no questions" text in place and the button hidden.
    setText(beginEvalText, Engine::expandLineBreaks(labelText(Constants::BEGIN_EVALTEXT_LBL)));
    if (evaluationStartButton)
        evaluationStartButton->gameObject().setActive(true);
    show(evaluationPanel, true);
}

void LearnHomeGUIController::EvaluationPanelCancel() { show(evaluationPanel, false); }

// Has three outcomes. If the evaluation starts, the panels are left as they are; if it cannot
// start, the question panel stays with another text; if no starter is installed, the panel just
// closes.
void LearnHomeGUIController::EvaluationPanelStart()
{
    if (startChapterEvaluation) {
        if (startChapterEvaluation(loadingPanel.get()))
            return;
        // The question stays up and says why nothing starts; the start button goes.
        show(loadingPanel, false);
        setText(beginEvalText, Engine::expandLineBreaks(labelText(Constants::NO_QUESTIONS_LBL)));
        if (evaluationStartButton)
            evaluationStartButton->gameObject().setActive(false);
        return;
    }
    Engine::Log::warning("LearnHome: the chapter evaluation is not available in this build");
    show(evaluationPanel, false);
}

void LearnHomeGUIController::BackToMainMenu()
{
    // Real seconds spent here: started at 12.5 and left at 40, it reports 27.5.
    double seconds = Engine::Time::realtimeSinceStartup() - startTime;
    Engine::Analytics::customEvent("Time In Learn", { { "Seconds", seconds } });
    playTap();
    // Both controllers go before the menu loads. LearnController is kept across scene loads, so
    // the scene change alone would not remove it.
    if (QuizController* quiz = QuizController::instance())
        gameObject().runtime().destroy(quiz->gameObject());
    if (LearnController* lc = LearnController::instance())
        gameObject().runtime().destroy(lc->gameObject());
    if (GameManager* gm = GameManager::instance())
        gm->showAdvertisement();
    gameObject().runtime().scenes().loadScene(Constants::MAIN_MENU_SCENE);
}

void LearnHomeGUIController::describe(Engine::Description& out) const
{
    out.emplace_back("cards", std::to_string(panelChapterList.size()));
    out.emplace_back("indexEntries", std::to_string(itemList.size()));
    // An unset panel is reported as "false", the same as a hidden one.
    out.emplace_back("indexShown", panelBackChapter && panelBackChapter->activeSelf() ? "true" : "false");
    out.emplace_back("evaluationShown", evaluationPanel && evaluationPanel->activeSelf() ? "true" : "false");
}
