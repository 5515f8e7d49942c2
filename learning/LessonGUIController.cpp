/*
 * Shows one lesson page and runs its buttons. onCreate ties the buttons to their handlers; onStart
 * asks LessonController for the path, loads the page or makes a substitute, builds it into the
 * scroll view and sets the buttons to match the place in the course. Zooming works on the built
 * page through imageToZoom and does nothing until onStart has set it. Previous and next do not
 * swap the page in place: they move the position held by LearnController and load the lesson scene
 * again, whose onStart reads the new position.
 */
#include "learning/LessonGUIController.h"

#include "learning/LearnController.h"
#include "learning/LessonController.h"
#include "learning/LessonPage.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Labels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

void playTap()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
}

void setInteractable(Engine::WeakRef<Engine::Button> const& button, bool value)
{
    if (button)
        button->interactable = value;
}

std::string labelText(std::string_view key)
{
    GameManager* gm = GameManager::instance();
    return gm ? gm->label(key) : std::string();
}

}

// The listener holds a plain pointer to this component, so it must not be called after the
// component is gone. A button left unset is passed over.
void LessonGUIController::wire(Engine::WeakRef<Engine::Button> const& button, void (LessonGUIController::*handler)())
{
    if (button)
        button->onClick.addListener([this, handler] { (this->*handler)(); });
}

void LessonGUIController::onCreate()
{
    wire(btnNext, &LessonGUIController::NextLesson);
    wire(btnPrev, &LessonGUIController::PreviousLesson);
    wire(zoomInbtn, &LessonGUIController::zoomIn);
    wire(zoomOutbtn, &LessonGUIController::zoomOut);
    wire(backButton, &LessonGUIController::BackToIndex);
}

void LessonGUIController::onStart()
{
    if (GameManager* gm = GameManager::instance())
        Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
    setInteractable(zoomOutbtn, false);
    Engine::ScrollRect* view = outsidePanel.get();
    if (!view) {
        Engine::Log::error("Lesson: no scroll view for the lesson page");
        return;
    }
    Engine::GameObject& holder = view->viewport ? view->viewport->gameObject() : view->gameObject();

    m_path = LessonController::getLessonPath();
    LessonPage page;
    m_notAvailable = false;
    if (m_path.empty()) {
        LearnController* lc = LearnController::instance();
        Chapter* chapter = lc ? lc->GetCurrentChapter() : nullptr;
        Engine::Log::warning(chapter ? "Lesson: chapter " + std::to_string(chapter->orderChapter) + " has no lesson "
                    + std::to_string(chapter->lastLessonViewIndex) + " to show"
                                     : std::string("Lesson: no chapter is open (the learning home was not visited)"));
        m_notAvailable = true;
    } else {
        // load reports a missing document and a faulty one alike as LessonPageError, so this one
        // handler covers both.
        try {
            page = LessonPage::load(m_path);
        } catch (LessonPageError const& e) {
            Engine::Log::error(std::string("Lesson: ") + e.what());
            m_notAvailable = true;
        }
    }
    // Both failures, no path and a page that does not load, meet here, so the rest of the method
    // has a page to build either way.
    if (m_notAvailable)
        page = LessonPage::notAvailable(labelText(Constants::LESSON_NOT_AVAILABLE_LBL), labelText(Constants::LESSON_NOT_AVAILABLE_TEXT_LBL));

    Engine::GameObject& content = page.build(gameObject().runtime(), holder);
    lesson = content.ref();
    auto* rect = content.getComponent<Engine::RectTransform>();
    imageToZoom = rect->refAs<Engine::RectTransform>();
    // Read before any scrolling or zooming, so it holds the spot that build chose; zoomOut puts
    // the page back there.
    originTransform = rect->anchoredPosition;
    // The scroll view must have its content before the heights are compared and the scroll
    // position is set below.
    view->content = imageToZoom;
    view->horizontal = false;
    if (titleLesson)
        titleLesson->setText(LessonController::getLessonTitleNavigator());
    setInteractable(btnNext, !LessonController::isLastLesson());
    setInteractable(btnPrev, !LessonController::isFirstLesson());
    view->verticalScrollbar = scrollBar;
    if (Engine::Scrollbar* bar = scrollBar.get())
        bar->gameObject().setActive(view->contentRect().height > view->viewRect().height);
    view->setVerticalNormalizedPosition(1.0f);
}

void LessonGUIController::setScale(float s)
{
    if (Engine::RectTransform* rect = imageToZoom.get())
        rect->gameObject().transform().setLocalScale(glm::vec3(s, s, s));
}

void LessonGUIController::zoomTo(float s)
{
    Engine::RectTransform* rect = imageToZoom.get();
    Engine::ScrollRect* view = outsidePanel.get();
    Engine::Rect before = rect ? rect->worldRect() : Engine::Rect {};
    // Without a scroll view, or with a page of no area, there is no point to hold and the fraction
    // below would divide by zero, so only the scale is set.
    if (!view || before.width <= 0.0f || before.height <= 0.0f) {
        setScale(s);
        return;
    }
    // The page grows about its centre; the reader keeps the start of the lines in view, so the
    // point of the page at the viewport's top-left corner (or the page's own corner, when that lies
    // inside) is put back where it stood.
    Engine::Rect port = view->viewRect();
    glm::vec2 anchor(std::max(port.x, before.x), std::min(port.max().y, before.max().y));
    // The point as a fraction of the page, which scaling leaves unchanged. With a page from 0 to
    // 800 and the viewport's left edge at 100 it is 0.125; at 1.1 times the page spans -40 to 840
    // and the point lies at 70, so the content is shifted by 30 to bring it back to 100.
    glm::vec2 along = (anchor - before.min()) / before.size();
    setScale(s);
    Engine::Rect after = rect->worldRect();
    view->shiftContent(anchor - (after.min() + along * after.size()));
}

void LessonGUIController::zoomIn()
{
    playTap();
    Engine::RectTransform* rect = imageToZoom.get();
    if (!rect)
        return;
    float s = rect->gameObject().transform().localScale().x + zoomStep;
    zoomTo(s);
    if (outsidePanel)
        outsidePanel->horizontal = true;
    // Tested after scaling: the step that reaches or passes kMaxZoom is still shown, and only
    // further ones are barred.
    if (static_cast<double>(s) >= kMaxZoom)
        setInteractable(zoomInbtn, false);
    setInteractable(zoomOutbtn, true);
}

void LessonGUIController::zoomOut()
{
    playTap();
    Engine::RectTransform* rect = imageToZoom.get();
    if (!rect)
        return;
    float s = rect->gameObject().transform().localScale().x - zoomStep;
    zoomTo(s);
    if (s <= 1.0f) {
        setInteractable(zoomOutbtn, false);
        if (outsidePanel)
            outsidePanel->horizontal = false;
        // With horizontal scrolling off, a sideways offset could not be dragged away; going back
        // to originTransform clears it and also returns the page to its top.
        rect->anchoredPosition = originTransform;
    }
    setInteractable(zoomInbtn, true);
}

void LessonGUIController::PreviousLesson()
{
    playTap();
    // The move comes before the load, because the new scene's onStart reads the position. At the
    // border goPrevious changes nothing and the same lesson is shown again.
    LessonController::goPrevious();
    gameObject().runtime().scenes().loadScene(Constants::LESSON_SCENE);
}

void LessonGUIController::NextLesson()
{
    playTap();
    LessonController::goNext();
    gameObject().runtime().scenes().loadScene(Constants::LESSON_SCENE);
}

void LessonGUIController::BackToIndex()
{
    playTap();
    gameObject().runtime().scenes().loadScene(Constants::LEARN_HOME_SCENE);
}

// Gives the screen's state as name and value pairs. Without a built page the scale reads 0.00 and
// the position is left out.
void LessonGUIController::describe(Engine::Description& out) const
{
    auto enabled = [](Engine::WeakRef<Engine::Button> const& b) { return b && b->interactable ? "true" : "false"; };
    out.emplace_back("title", titleLesson ? titleLesson->text : std::string());
    out.emplace_back("page", m_notAvailable ? std::string("not available") : m_path);
    float s = imageToZoom ? imageToZoom->gameObject().transform().localScale().x : 0.0f;
    char scale[32];
    std::snprintf(scale, sizeof scale, "%.2f", static_cast<double>(s));
    out.emplace_back("scale", scale);
    out.emplace_back("zoomIn", enabled(zoomInbtn));
    out.emplace_back("zoomOut", enabled(zoomOutbtn));
    out.emplace_back("previous", enabled(btnPrev));
    out.emplace_back("next", enabled(btnNext));
    out.emplace_back("horizontalScroll", outsidePanel && outsidePanel->horizontal ? "true" : "false");
    if (imageToZoom) {
        char at[64];
        std::snprintf(at, sizeof at, "%.1f %.1f", static_cast<double>(imageToZoom->anchoredPosition.x),
            static_cast<double>(imageToZoom->anchoredPosition.y));
        out.emplace_back("position", at);
    }
}
