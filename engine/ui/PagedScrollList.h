#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Listeners.h"

#include <vector>

namespace Engine {

class RectTransform;

// A horizontal list of pages, one list-width each, that the trainee swipes through and that
// snaps to whole pages: the learning home's chapter cards, the simulator's help pages.
//
// The pages are the active children of `content`, laid out side by side from page 0 at the left
// (the content sits in the list itself, or in a viewport that fills it). A drag moves the pages
// with the pointer; on release the list turns one page when the drag went further than
// `swipeFraction` of a page, else it settles on the nearest page, sliding there over a few frames.
// The list clips its pages to its rectangle.
//
// Page-change notification: the listeners get the page index when the list starts (its starting
// page), on goToPage, and whenever a swipe or reset lands on another page.
class PagedScrollList final : public Component, public PointerEventReceiver {
public:
    std::string typeName() const override { return "PagedScrollList"; }
    void describe(Description& out) const override;

    WeakRef<RectTransform> content;
    int startingPage { 0 };
    // How fast the pages slide to their place: the share of the remaining way covered per
    // second, roughly (higher is snappier).
    float transitionSpeed { 7.5f };
    float swipeFraction { 0.2f };
    Listeners<int> onPageChanged;

    int currentPage() const { return m_currentPage; }
    int pageCount() const;
    bool isMoving() const { return m_moving; }
    // Starts sliding to the page (clamped to the pages there are) and reports it at once.
    void goToPage(int page);
    void nextPage() { goToPage(m_currentPage + 1); }
    void previousPage() { goToPage(m_currentPage - 1); }
    // Lays the pages out again and jumps, without sliding, to the starting page.
    void reset();
    // The list's width in its own units: one page.
    float pageWidth() const;

    bool handlesPointerEvent(PointerEventType type) const override;
    void onPointerEvent(PointerEventType type, PointerEventData const& data) override;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    std::vector<RectTransform*> pages() const;
    void layoutPages();
    float scroll() const;
    void setScroll(float x);
    int clampPage(int page) const;
    void slideTo(int page, bool notify);

    int m_currentPage { 0 };
    bool m_moving { false };
    bool m_dragging { false };
    float m_dragStartScroll { 0.0f };
};

}
