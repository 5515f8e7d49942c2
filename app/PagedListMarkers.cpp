/*
 * Keeps a row of markers in step with the paged list on the same object. At start it makes the
 * markers; from then on a page change, including one caused by pressing a marker, comes back
 * through the list's page event and recolours the row. Markers are held weakly, so one that is
 * gone is skipped.
 */
#include "app/PagedListMarkers.h"

#include "app/Marker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/PagedScrollList.h"
#include "engine/ui/RectTransform.h"

Engine::PagedScrollList* PagedListMarkers::list() const { return getComponent<Engine::PagedScrollList>(); }

void PagedListMarkers::onCreate()
{
    // Added before the screen's own handler, which registers when the list is shown: the markers
    // are up to date by the time it hears of the page.
    if (auto* l = list())
        m_listener = l->onPageChanged.addListener([this](int page) { UpdateMarkers(page); });
}

void PagedListMarkers::onDestroy()
{
    // The listener captures this component, so it must not outlive it.
    if (auto* l = list())
        l->onPageChanged.removeListener(m_listener);
}

void PagedListMarkers::onStart() { InitializeMarkers(); }

// Meant to run once per list, as it appends to markersList without clearing it.
void PagedListMarkers::InitializeMarkers()
{
    Engine::PagedScrollList* l = list();
    Engine::GameObject* container = markersContainer.get();
    if (!l || !container || !l->content)
        return;
    // Each child of the content counts as a page, and the count is taken here only.
    int pages = static_cast<int>(l->content->gameObject().childCount());
    for (int i = 0; i < pages; ++i) {
        Engine::GameObject* made = nullptr;
        try {
            made = &Engine::instantiatePrefab(gameObject().runtime(), markerPrefab, container);
        } catch (std::exception const& e) {
            Engine::Log::error(std::string("page markers: ") + e.what());
            // The same prefab serves each page, so stopping here logs the failure once, not once
            // per page.
            return;
        }
        made->setName("Marker" + std::to_string(i + 1));
        made->transform().setLocalScale(glm::vec3(1.0f));
        Marker* marker = made->getComponent<Marker>();
        if (!marker) {
            Engine::Log::error("page markers: " + markerPrefab + " has no Marker on its root");
            return;
        }
        marker->pagedList = refAs<PagedListMarkers>();
        marker->setActive(false);
        // Marker::onStart turns this number into the label, so it must be set before the marker
        // starts.
        marker->number = i;
        markersList.push_back(marker->refAs<Marker>());
    }
    UpdateMarkers(l->currentPage());
}

void PagedListMarkers::UpdateMarkers(int currentPage)
{
    // With currentPage 2 of five pages, numbers 0, 1 and 2 become active, 3 and 4 inactive.
    for (auto const& ref : markersList)
        if (Marker* marker = ref.get())
            marker->setActive(marker->number <= currentPage);
}

void PagedListMarkers::GoToPage(int page)
{
    if (auto* l = list())
        l->goToPage(page);
}

void PagedListMarkers::describe(Engine::Description& out) const
{
    out.emplace_back("markers", std::to_string(markersList.size()));
    // One digit per living marker, in page order: "11100" on page 2 of five.
    std::string active;
    for (auto const& ref : markersList)
        if (Marker* marker = ref.get())
            active += marker->active() ? '1' : '0';
    out.emplace_back("activeMarkers", active);
}
