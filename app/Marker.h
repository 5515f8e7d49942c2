#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Color.h"

namespace Engine {
class Button;
class Image;
class Text;
}

class PagedListMarkers;

// One numbered page marker under a paged list (a chapter card, a help page). It shows the page
// number, is coloured as active or inactive, and pressing it turns the list to its page.
class Marker final : public Engine::Component {
public:
    // The paged list it belongs to (set when the list makes it).
    Engine::WeakRef<PagedListMarkers> pagedList;
    // 0-based page index.
    int number { 0 };
    Engine::Color activeColor { Engine::colorFromRgba8(242, 182, 50) };
    Engine::Color unactiveColor { Engine::colorFromRgba8(60, 78, 102) };
    Engine::Color textActiveColor { Engine::colorFromRgba8(14, 26, 43) };
    Engine::Color textUnactiveColor { Engine::colorFromRgba8(200, 210, 222) };

    bool active() const { return m_active; }
    // Sets the state and its colours.
    void setActive(bool value) { SetColored(value); }
    // active = v; the marker's image and its child text take the active or inactive colours.
    void SetColored(bool v);

    std::string typeName() const override { return "Marker"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    Engine::Text* childText() const;
    bool m_active { false };
};
