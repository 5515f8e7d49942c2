/*
 * Scrolls by moving the content's anchored position, and works out the scroll position afresh from
 * the view and content rectangles instead of storing it. The offset, view lower-left minus content
 * lower-left, runs from 0 to the hidden size on each axis. Wheel, drag, scroll bars and direct
 * calls all end in moveContent, which notifies the listeners. In the other direction,
 * updateScrollbars writes the position to the bars silently, so a refresh does not come back
 * through the bars' own listeners as a new scroll request.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Engine {

namespace {
    // Slack in canvas units for float rounding, so content made exactly as large as its viewport
    // does not scroll by a sliver. The hidden size and the bars' auto-hide test both use it, which
    // keeps them in agreement.
    constexpr float kFitTolerance = 0.01f;
}

void ScrollRect::describe(Description& out) const
{
    glm::vec2 p = normalizedPosition();
    std::ostringstream s;
    s << p.x << ' ' << p.y;
    out.emplace_back("normalizedPosition", s.str());
    out.emplace_back("horizontal", horizontal ? "true" : "false");
    out.emplace_back("vertical", vertical ? "true" : "false");
}

RectTransform* ScrollRect::viewTransform() const
{
    if (auto* v = viewport.get())
        return v;
    return getComponent<RectTransform>();
}

Rect ScrollRect::viewRect() const
{
    RectTransform* v = viewTransform();
    return v ? v->worldRect() : Rect {};
}

Rect ScrollRect::contentRect() const
{
    RectTransform* c = content.get();
    return c ? c->worldRect() : Rect {};
}

glm::vec2 ScrollRect::hiddenSize() const
{
    // A 500 by 300 content in a 200 by 400 view hides 300 across and, as the negative difference
    // counts as nothing, 0 upwards.
    glm::vec2 hidden = contentRect().size() - viewRect().size();
    return { hidden.x > kFitTolerance ? hidden.x : 0.0f, hidden.y > kFitTolerance ? hidden.y : 0.0f };
}

glm::vec2 ScrollRect::normalizedPosition() const
{
    if (!content)
        return glm::vec2(0.0f);
    glm::vec2 hidden = hiddenSize();
    // With the view's bottom at 0, the content's bottom at -150 and 600 hidden, the offset is 150
    // and y reads 0.25. The tests for a positive hidden size also prevent a division by zero.
    glm::vec2 offset = viewRect().min() - contentRect().min();
    return { hidden.x > 0.0f ? std::clamp(offset.x / hidden.x, 0.0f, 1.0f) : 0.0f,
        hidden.y > 0.0f ? std::clamp(offset.y / hidden.y, 0.0f, 1.0f) : 0.0f };
}

void ScrollRect::moveContent(glm::vec2 canvasDelta)
{
    RectTransform* c = content.get();
    if (!c || (canvasDelta.x == 0.0f && canvasDelta.y == 0.0f))
        return;
    // The content's position is in its parent's units, which may be scaled on the canvas.
    glm::vec2 parentScale(1.0f);
    if (RectTransform* p = c->parentRect()) {
        glm::mat3 m = p->localToCanvas();
        // The lengths of the first two matrix columns are the scales along the parent's axes,
        // whatever its rotation. Under a scale of 2, a canvas movement of 10 becomes 5 parent
        // units.
        parentScale = { glm::length(glm::vec2(m[0][0], m[0][1])), glm::length(glm::vec2(m[1][0], m[1][1])) };
    }
    // A parent collapsed to zero scale would cause a division by zero, so the move is dropped and
    // nobody is notified.
    if (parentScale.x <= 0.0f || parentScale.y <= 0.0f)
        return;
    c->anchoredPosition += canvasDelta / parentScale;
    // Invoked after the move, so listeners that query the view see the new position.
    onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::scrollBy(glm::vec2 canvasDelta)
{
    if (!content)
        return;
    glm::vec2 hidden = hiddenSize();
    glm::vec2 offset = viewRect().min() - contentRect().min();
    // With 100 hidden, an offset of 30 and a requested move of 50, the new offset would be -20; it
    // is clamped to 0 and the actual move is 30. An axis that is switched off or fits keeps 0.
    glm::vec2 actual(0.0f);
    // Moving the content by d changes the offset by -d; keep the offset within [0, hidden].
    if (horizontal && hidden.x > 0.0f)
        actual.x = offset.x - std::clamp(offset.x - canvasDelta.x, 0.0f, hidden.x);
    if (vertical && hidden.y > 0.0f)
        actual.y = offset.y - std::clamp(offset.y - canvasDelta.y, 0.0f, hidden.y);
    moveContent(actual);
}

void ScrollRect::shiftContent(glm::vec2 canvasDelta)
{
    if (!content)
        return;
    moveContent(canvasDelta);
    // Measured again because the first move changed the offset. An offset of 130 with 100 hidden
    // gives a correction of 30, which lands on the edge. Listeners hear of the correction as a
    // second change.
    glm::vec2 hidden = hiddenSize();
    glm::vec2 offset = viewRect().min() - contentRect().min();
    glm::vec2 back(hidden.x > 0.0f ? offset.x - std::clamp(offset.x, 0.0f, hidden.x) : 0.0f,
        hidden.y > 0.0f ? offset.y - std::clamp(offset.y, 0.0f, hidden.y) : 0.0f);
    moveContent(back);
}

void ScrollRect::setNormalizedPosition(glm::vec2 position)
{
    if (!content)
        return;
    glm::vec2 hidden = hiddenSize();
    glm::vec2 offset = viewRect().min() - contentRect().min();
    // With 200 hidden, position 0.25 means a target offset of 50; from an offset of 80 the content
    // moves by 30. The `horizontal` and `vertical` switches are not consulted here, so code can
    // position an axis that dragging leaves alone.
    glm::vec2 target = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f)) * hidden;
    glm::vec2 delta(hidden.x > 0.0f ? offset.x - target.x : 0.0f, hidden.y > 0.0f ? offset.y - target.y : 0.0f);
    moveContent(delta);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalizedPosition({ x, normalizedPosition().y }); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedPosition({ normalizedPosition().x, y }); }

void ScrollRect::updateScrollbars()
{
    // Done before the content check, so swapped bars are followed even while there is no content.
    listenToScrollbars();
    if (!content)
        return;
    Rect view = viewRect();
    Rect all = contentRect();
    glm::vec2 position = normalizedPosition();
    auto update = [](Scrollbar* bar, ScrollbarVisibility visibility, float viewLength, float contentLength, float value) {
        if (!bar)
            return;
        bool fits = contentLength <= viewLength + kFitTolerance;
        // The two flags are equal just when the bar is in the wrong state, shown though the
        // content fits or hidden though it does not, so setActive is called only for a real
        // change.
        if (visibility == ScrollbarVisibility::AutoHide && bar->gameObject().activeSelf() == fits)
            bar->gameObject().setActive(!fits);
        // A 200 long view of 800 long content gives a handle of 0.25. Content without length gives
        // a full handle instead of a division by zero.
        bar->setSize(contentLength > 0.0f ? std::min(1.0f, viewLength / contentLength) : 1.0f);
        bar->setValueWithoutNotify(value);
    };
    update(horizontalScrollbar.get(), horizontalScrollbarVisibility, view.width, all.width, position.x);
    update(verticalScrollbar.get(), verticalScrollbarVisibility, view.height, all.height, position.y);
}

void ScrollRect::onStart() { updateScrollbars(); }

// The scroll bars may be given or swapped after the view starts (the lesson screen hands its bar
// over when it opens), so the listeners follow whichever bars are named now.
void ScrollRect::listenToScrollbars()
{
    // The old listener has to be removed before the new one is added, because adding overwrites
    // the id needed for the removal.
    if (horizontalScrollbar.get() != m_listenedHorizontal.get()) {
        if (auto* old = m_listenedHorizontal.get())
            old->onValueChanged.removeListener(m_horizontalListener);
        m_listenedHorizontal = horizontalScrollbar;
        if (auto* bar = m_listenedHorizontal.get())
            m_horizontalListener = bar->onValueChanged.addListener([this](float v) { setHorizontalNormalizedPosition(v); });
    }
    if (verticalScrollbar.get() != m_listenedVertical.get()) {
        if (auto* old = m_listenedVertical.get())
            old->onValueChanged.removeListener(m_verticalListener);
        m_listenedVertical = verticalScrollbar;
        if (auto* bar = m_listenedVertical.get())
            m_verticalListener = bar->onValueChanged.addListener([this](float v) { setVerticalNormalizedPosition(v); });
    }
}

void ScrollRect::onDestroy()
{
    // The listeners capture `this`, so they must not stay on a bar that outlives the scroll view.
    if (auto* bar = m_listenedHorizontal.get())
        bar->onValueChanged.removeListener(m_horizontalListener);
    if (auto* bar = m_listenedVertical.get())
        bar->onValueChanged.removeListener(m_verticalListener);
}

bool ScrollRect::handlesPointerEvent(PointerEventType type) const
{
    // The begin and end of a drag are claimed too, although onPointerEvent does nothing for them.
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag
        || type == PointerEventType::Scroll;
}

void ScrollRect::onPointerEvent(PointerEventType type, PointerEventData const& data)
{
    if (type == PointerEventType::Scroll) {
        // Rolling the wheel up (or to the right) brings what lies above (or to the right) into
        // view, so the content moves the other way.
        scrollBy(-data.scrollDelta * scrollSensitivity);
        // Shows the new position on the bars at once; after a drag they follow at the next update.
        updateScrollbars();
        return;
    }
    if (type != PointerEventType::Drag)
        return;
    RectTransform* rt = getComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    scrollBy(canvas ? canvas->screenToCanvas(data.delta) : data.delta);
}

}
