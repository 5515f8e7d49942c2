/*
 * Finds the area an object is limited to by walking up its ancestors and intersecting the
 * rectangles of those that clip. The object itself is not asked.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/PagedScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

namespace {

    bool clipsChildren(GameObject const& o)
    {
        if (o.getComponent<RectMask>() || o.getComponent<PagedScrollList>())
            return true;
        if (auto* scroll = o.getComponent<ScrollRect>(); scroll && !scroll->viewport)
            return true;
        // A viewport is recognised by the ScrollRect on its direct parent naming it.
        if (GameObject const* p = o.parent())
            if (auto* scroll = p->getComponent<ScrollRect>(); scroll && scroll->viewport && &scroll->viewport->gameObject() == &o)
                return true;
        return false;
    }

}

std::optional<Rect> clipRectFor(GameObject const& object)
{
    std::optional<Rect> clip;
    for (GameObject const* o = object.parent(); o; o = o->parent()) {
        if (!clipsChildren(*o))
            continue;
        auto* rt = o->getComponent<RectTransform>();
        if (!rt)
            continue;
        Rect r = rt->worldRect();
        // The first rectangle is taken as it is; intersecting with a default Rect would give zero
        // size.
        clip = clip ? clip->intersection(r) : r;
    }
    return clip;
}

}
