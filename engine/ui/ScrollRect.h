#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace Engine {

class RectTransform;
class Scrollbar;

// A scroll view: a content rectangle larger than its viewport, dragged within it. The content
// never leaves a gap at an edge (no elastic overshoot, no inertia). The viewport (the scroll view
// itself when none is named) clips the content.
//
// Normalised position: x 0 shows the content's left edge, 1 its right edge; y 0 shows its bottom,
// 1 its top. An axis whose content fits in the viewport does not scroll and reads 0.
// The mouse wheel scrolls it too: the vertical wheel up and down, the horizontal wheel sideways,
// `scrollSensitivity` canvas units a notch, stopping at the edges as a drag does.
// Scroll bars follow the position every frame (value, and handle size = visible fraction); an
// auto-hidden bar is deactivated while its axis fits.
class ScrollRect final : public Component, public PointerEventReceiver {
public:
    enum class ScrollbarVisibility { Permanent,
        AutoHide };

    std::string typeName() const override { return "ScrollRect"; }
    void describe(Description& out) const override;

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;
    bool horizontal { true };
    bool vertical { true };
    WeakRef<Scrollbar> horizontalScrollbar;
    WeakRef<Scrollbar> verticalScrollbar;
    ScrollbarVisibility horizontalScrollbarVisibility { ScrollbarVisibility::Permanent };
    ScrollbarVisibility verticalScrollbarVisibility { ScrollbarVisibility::Permanent };
    // How far one notch of the mouse wheel moves the content, in canvas units (about three lines
    // of body text).
    float scrollSensitivity { 60.0f };
    // Notified with the normalised position whenever the content moves.
    Listeners<glm::vec2> onValueChanged;

    // The viewport's and the content's rectangles in canvas units.
    Rect viewRect() const;
    Rect contentRect() const;

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    // Moves the content by canvas units, as far as the edges allow, on the axes that scroll.
    void scrollBy(glm::vec2 canvasDelta);
    // Moves the content by canvas units on both axes, with no regard to the edges (a content that
    // changed size keeps a point of it in place this way), then brings each axis whose content is
    // larger than the viewport back within its edges.
    void shiftContent(glm::vec2 canvasDelta);
    // Brings the scroll bars up to date at once (also done every frame).
    void updateScrollbars();

    bool handlesPointerEvent(PointerEventType type) const override;
    void onPointerEvent(PointerEventType type, PointerEventData const& data) override;

protected:
    void onStart() override;
    void onUpdate() override { updateScrollbars(); }
    void onDestroy() override;

private:
    RectTransform* viewTransform() const;
    glm::vec2 hiddenSize() const;
    void moveContent(glm::vec2 canvasDelta);
    void listenToScrollbars();

    int m_horizontalListener { 0 };
    int m_verticalListener { 0 };
    WeakRef<Scrollbar> m_listenedHorizontal;
    WeakRef<Scrollbar> m_listenedVertical;
};

}
