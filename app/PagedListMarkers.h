#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class PagedScrollList;
}

class Marker;

// The page markers of a paged list, on the list's own object: one marker per page, made from a
// marker prefab under a container when the list starts, filled up to and including the current
// page. A page change updates the markers before any other page-change handler hears of it.
class PagedListMarkers final : public Engine::Component {
public:
    // The marker template: a prefab whose root carries a Marker (and a Button to press it).
    std::string markerPrefab { "prefabs/learning/PageMarker.xml" };
    Engine::WeakRef<Engine::GameObject> markersContainer;
    std::vector<Engine::WeakRef<Marker>> markersList;

    // One marker per page of the list, numbered from 0, then UpdateMarkers(current page).
    void InitializeMarkers();
    // Markers up to and including page p are active, the rest inactive.
    void UpdateMarkers(int currentPage);
    // Turns the list to the page; it reports the change at once.
    void GoToPage(int page);

    Engine::PagedScrollList* list() const;

    std::string typeName() const override { return "PagedListMarkers"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    int m_listener { 0 };
};
