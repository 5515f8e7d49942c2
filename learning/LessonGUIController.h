#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Text;
}

// The lesson screen ("Lesson"): the page of the lesson last viewed in the current chapter in a
// scroll view, zoom in and out, and previous / next across chapter borders. A lesson that cannot
// be shown (no such lesson, no page document, a broken one) shows a "not available" page instead,
// and the log says why.
class LessonGUIController final : public Engine::Component {
public:
    // The zoom at which zooming in stops.
    static constexpr double kMaxZoom = 2.3;

    // The scroll view that holds the page; the page is made under its viewport.
    Engine::WeakRef<Engine::ScrollRect> outsidePanel;
    Engine::WeakRef<Engine::Button> btnNext;
    Engine::WeakRef<Engine::Button> btnPrev;
    Engine::WeakRef<Engine::Scrollbar> scrollBar;
    Engine::WeakRef<Engine::Button> zoomInbtn;
    Engine::WeakRef<Engine::Button> zoomOutbtn;
    Engine::WeakRef<Engine::Text> titleLesson;
    Engine::WeakRef<Engine::Button> backButton;

    // The page made from the lesson's document, and the part that zooms (the same object).
    Engine::WeakRef<Engine::GameObject> lesson;
    Engine::WeakRef<Engine::RectTransform> imageToZoom;
    float zoomStep { 0.1f };
    // Where the page sat when it was made.
    glm::vec2 originTransform { 0.0f };

    // Button handlers.
    void zoomIn();
    void zoomOut();
    void PreviousLesson();
    void NextLesson();
    void BackToIndex();

    std::string typeName() const override { return "LessonGUIController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void wire(Engine::WeakRef<Engine::Button> const& button, void (LessonGUIController::*handler)());
    void setScale(float s);
    // Scales the page, keeping the top-left corner of what is in view where it stands.
    void zoomTo(float s);

    std::string m_path;
    bool m_notAvailable { false };
};
