/*
 * Turns drags into whole-page steps by moving one content rectangle sideways. The scroll is not
 * stored: it is read back from the content's anchored position, so drags, slides and jumps all
 * work on the same value. A drag moves it directly, the release picks a page, and onUpdate() then
 * eases towards that page until it settles. The pages are collected afresh from the content's
 * children at each use, so their number may change between frames.
 */
#include "engine/ui/PagedScrollList.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
    // In list units. Each step covers only a share of the remaining way, so without this limit a
    // slide would creep on and isMoving() would stay true.
    constexpr float kSettleDistance = 0.5f;
}

void PagedScrollList::describe(Description& out) const
{
    out.emplace_back("currentPage", std::to_string(m_currentPage));
    out.emplace_back("pageCount", std::to_string(pageCount()));
}

std::vector<RectTransform*> PagedScrollList::pages() const
{
    std::vector<RectTransform*> out;
    if (RectTransform* c = content.get())
        for (auto const& child : c->gameObject().children())
            if (child->activeSelf() && !child->isDestroyed())
                if (auto* rt = child->getComponent<RectTransform>())
                    out.push_back(rt);
    return out;
}

int PagedScrollList::pageCount() const { return static_cast<int>(pages().size()); }

float PagedScrollList::pageWidth() const
{
    RectTransform* rt = getComponent<RectTransform>();
    return rt ? rt->rect().width : 0.0f;
}

// The inner max turns an empty list into the range 0 to 0, since std::clamp must not get an upper
// bound of -1.
int PagedScrollList::clampPage(int page) const { return std::clamp(page, 0, std::max(0, pageCount() - 1)); }

// The pages' offset to the left, in list units: page p shows at p × width.
float PagedScrollList::scroll() const
{
    RectTransform* c = content.get();
    return c ? -c->anchoredPosition.x : 0.0f;
}

void PagedScrollList::setScroll(float x)
{
    if (RectTransform* c = content.get())
        c->anchoredPosition.x = -x;
}

void PagedScrollList::layoutPages()
{
    RectTransform* c = content.get();
    if (!c)
        return;
    float w = pageWidth();
    auto list = pages();
    c->anchorMin = { 0.0f, 0.0f };
    c->anchorMax = { 0.0f, 1.0f };
    c->pivot = { 0.0f, 0.5f };
    c->sizeDelta = { w * static_cast<float>(list.size()), 0.0f };
    // Only y is reset: x holds the scroll and must survive the layout done each frame.
    c->anchoredPosition.y = 0.0f;
    for (std::size_t i = 0; i < list.size(); ++i) {
        RectTransform* p = list[i];
        p->anchorMin = { 0.0f, 0.0f };
        p->anchorMax = { 0.0f, 1.0f };
        p->pivot = { 0.0f, 0.5f };
        p->sizeDelta = { w, 0.0f };
        p->anchoredPosition = { w * static_cast<float>(i), 0.0f };
    }
}

void PagedScrollList::onStart()
{
    // Goes first because it ties the content to the list's left edge, which is what makes x = 0
    // mean page 0.
    layoutPages();
    m_currentPage = clampPage(startingPage);
    setScroll(static_cast<float>(m_currentPage) * pageWidth());
    onPageChanged.invoke(m_currentPage);
}

void PagedScrollList::slideTo(int page, bool notify)
{
    // Changed before the pages move, so currentPage() names the destination during a slide.
    m_currentPage = clampPage(page);
    m_moving = true;
    if (notify)
        onPageChanged.invoke(m_currentPage);
}

void PagedScrollList::goToPage(int page)
{
    // onUpdate() does not slide while this flag is set.
    m_dragging = false;
    slideTo(page, true);
}

void PagedScrollList::reset()
{
    layoutPages();
    int previous = m_currentPage;
    m_currentPage = clampPage(startingPage);
    m_moving = false;
    m_dragging = false;
    setScroll(static_cast<float>(m_currentPage) * pageWidth());
    if (m_currentPage != previous)
        onPageChanged.invoke(m_currentPage);
}

void PagedScrollList::onUpdate()
{
    layoutPages();
    if (!m_moving || m_dragging)
        return;
    float target = static_cast<float>(m_currentPage) * pageWidth();
    float x = scroll();
    // Capped at 1 so that a long frame lands on the target instead of beyond it: at speed 7.5,
    // 0.02 s gives 0.15, but 0.2 s would give 1.5.
    float step = std::min(1.0f, transitionSpeed * static_cast<float>(Time::unscaledDeltaTime()));
    x += (target - x) * step;
    if (std::abs(target - x) < kSettleDistance) {
        x = target;
        m_moving = false;
    }
    setScroll(x);
}

bool PagedScrollList::handlesPointerEvent(PointerEventType type) const
{
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void PagedScrollList::onPointerEvent(PointerEventType type, PointerEventData const& data)
{
    float w = pageWidth();
    // The width is a divisor below, and an empty list has no last page to clamp to.
    if (w <= 0.0f || pageCount() == 0)
        return;
    switch (type) {
    case PointerEventType::BeginDrag:
        m_dragging = true;
        // Stops a running slide, so the pages are picked up where they are; the release then
        // measures only this drag's travel.
        m_moving = false;
        m_dragStartScroll = scroll();
        break;
    case PointerEventType::Drag: {
        RectTransform* rt = getComponent<RectTransform>();
        float dx = data.delta.x;
        if (rt) {
            // Screen points to the list's own units.
            glm::vec2 a = rt->canvasToLocalPoint(rt->canvas() ? rt->canvas()->screenToCanvas(glm::vec2(0.0f)) : glm::vec2(0.0f));
            glm::vec2 b = rt->canvasToLocalPoint(rt->canvas() ? rt->canvas()->screenToCanvas(data.delta) : data.delta);
            // A delta is a distance, not a point: subtracting the converted origin cancels the
            // canvas offset and the pivot.
            dx = b.x - a.x;
        }
        // The pages may be pulled half a page past either end, no further.
        float last = static_cast<float>(pageCount() - 1) * w;
        // Three pages 400 wide allow a scroll from -200 to 1000.
        setScroll(std::clamp(scroll() - dx, -w * 0.5f, last + w * 0.5f));
        break;
    }
    case PointerEventType::EndDrag: {
        m_dragging = false;
        float moved = scroll() - m_dragStartScroll;
        int page = static_cast<int>(std::lround(scroll() / w));
        // From page 1 at width 400, a pull of 100 passes the limit of 80: 500 / 400 rounds to 1,
        // but max makes it 2. A pull across several pages keeps the rounded page if that is
        // further.
        if (moved > swipeFraction * w)
            page = std::max(page, m_currentPage + 1);
        else if (moved < -swipeFraction * w)
            page = std::min(page, m_currentPage - 1);
        page = clampPage(page);
        // A swipe beyond the first or last page is clamped back to the current one, so the pages
        // slide back without a notification.
        slideTo(page, page != m_currentPage);
        break;
    }
    default:
        break;
    }
}

}
