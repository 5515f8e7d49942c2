#include "tests/engine/ui/UiFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/PagedScrollList.h"

#include <vector>

using namespace Engine;

namespace {

// Three help pages of 400 x 300 in a list at (100, 100).
class PagedList : public UiFixture {
protected:
    PagedList()
    {
        GameObject& o = imageElement("HelpPages", nullptr, { 100, 100, 400, 300 });
        list = &o.addComponent<PagedScrollList>();
        GameObject& content = element("Content", &o, { 0, 0, 0, 0 });
        list->content = content.getComponent<RectTransform>()->refAs<RectTransform>();
        for (int i = 0; i < 3; ++i)
            pages.push_back(&rectOf(imageElement("Page" + std::to_string(i), &content, { 0, 0, 10, 10 })));
        list->onPageChanged.addListener([this](int p) { reported.push_back(p); });
    }

    float contentX() const { return list->content->worldRect().x; }
    void swipe(float dx)
    {
        auto& events = EventSystem::of(runtime);
        glm::vec2 at(300, 250);
        events.pointerDown(1, at);
        for (int i = 1; i <= 4; ++i)
            events.pointerMove(1, at + glm::vec2(dx * static_cast<float>(i) / 4.0f, 0));
        events.pointerUp(1, at + glm::vec2(dx, 0));
    }

    PagedScrollList* list { nullptr };
    std::vector<RectTransform*> pages;
    std::vector<int> reported;
};

}

TEST_F(PagedList, ReportsItsStartingPageWhenItStarts)
{
    list->startingPage = 1;
    EXPECT_TRUE(reported.empty());
    runner.step();
    EXPECT_EQ(reported, std::vector<int> { 1 });
    EXPECT_EQ(list->pageCount(), 3);
    EXPECT_NEAR(contentX(), 100.0f - 400.0f, 0.01f);
    expectRect(pages[2]->worldRect(), { 100 + 400, 100, 400, 300 });
}

TEST_F(PagedList, GoToPageReportsAtOnceAndSlidesIntoPlace)
{
    runner.step();
    list->goToPage(2);
    EXPECT_EQ(reported, (std::vector<int> { 0, 2 }));
    EXPECT_TRUE(list->isMoving());
    runner.advance(0.1);
    EXPECT_LT(contentX(), 100.0f);
    EXPECT_GT(contentX(), 100.0f - 800.0f) << "it slides, not jumps";
    runner.advance(2.0);
    EXPECT_FALSE(list->isMoving());
    EXPECT_NEAR(contentX(), 100.0f - 800.0f, 0.01f);

    list->goToPage(9);
    EXPECT_EQ(list->currentPage(), 2) << "pages beyond the last are clamped";
}

TEST_F(PagedList, SwipesTurnOnePageAndShortDragsSnapBack)
{
    runner.step();
    swipe(-150); // more than a fifth of a page to the left: next page
    EXPECT_EQ(list->currentPage(), 1);
    runner.advance(2.0);
    EXPECT_NEAR(contentX(), 100.0f - 400.0f, 0.01f);

    swipe(40); // too short: stays
    EXPECT_EQ(list->currentPage(), 1);
    runner.advance(2.0);
    EXPECT_NEAR(contentX(), 100.0f - 400.0f, 0.01f);

    swipe(150);
    swipe(150); // already on the first page: nowhere further to go
    EXPECT_EQ(list->currentPage(), 0);
    EXPECT_EQ(reported, (std::vector<int> { 0, 1, 0 }));
}

TEST_F(PagedList, ResetJumpsBackToTheStartingPage)
{
    runner.step();
    list->goToPage(2);
    runner.advance(0.05);
    list->reset();
    EXPECT_FALSE(list->isMoving());
    EXPECT_EQ(list->currentPage(), 0);
    EXPECT_NEAR(contentX(), 100.0f, 0.01f);
    EXPECT_EQ(reported, (std::vector<int> { 0, 2, 0 }));
}
