/*
 * Places the active children of a group in one row by rewriting their anchors, sizes and
 * positions. layout() gathers the children, settles their sizes and the row's total width, and
 * only then positions them, since the alignment offset depends on that total.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine {

void HorizontalLayoutGroup::layout()
{
    auto* self = getComponent<RectTransform>();
    if (!self)
        return;
    std::vector<RectTransform*> children;
    for (auto const& child : gameObject().children())
        if (child->activeSelf() && !child->isDestroyed())
            if (auto* rt = child->getComponent<RectTransform>())
                children.push_back(rt);
    if (reverseArrangement)
        std::reverse(children.begin(), children.end());
    if (children.empty())
        return;

    Rect area = self->rect();
    float innerWidth = std::max(0.0f, area.width - paddingLeft - paddingRight);
    float innerHeight = std::max(0.0f, area.height - paddingTop - paddingBottom);
    float gaps = spacing * static_cast<float>(children.size() - 1);
    // An inner width of 320 with spacing 10 and 3 children leaves (320 - 20) / 3 = 100 each.
    float share = std::max(0.0f, (innerWidth - gaps) / static_cast<float>(children.size()));

    std::vector<glm::vec2> sizes;
    float total = gaps;
    for (auto* c : children) {
        // Read before the anchors are collapsed below, while a stretched child still takes its
        // size from the group.
        glm::vec2 s = c->rect().size();
        if (childControlWidth && childForceExpandWidth)
            s.x = share;
        if (childControlHeight)
            s.y = innerHeight;
        sizes.push_back(s);
        total += s.x;
    }

    float x = paddingLeft + (innerWidth - total) * horizontalFraction(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        glm::vec2 s = sizes[i];
        float freeHeight = innerHeight - s.y;
        // Distance of the child's top from the group's top edge.
        float top = paddingTop + freeHeight * (1.0f - verticalFraction(childAlignment));
        c->anchorMin = { 0.0f, 1.0f };
        c->anchorMax = { 0.0f, 1.0f };
        c->sizeDelta = s;
        // Adding the pivot's share puts the left edge at x whatever the pivot: x 10, width 100 and
        // pivot 0.5 give 60.
        c->anchoredPosition = { x + s.x * c->pivot.x, -top - s.y * (1.0f - c->pivot.y) };
        x += s.x + spacing;
    }
}

}
