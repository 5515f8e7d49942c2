/*
 * Gives drawn UI elements their rectangle and canvas, looked up on each call and null when there
 * is no RectTransform, and a shared description of colour and raycast flag.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

#include <cstdio>

namespace Engine {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const
{
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

void Graphic::describeGraphic(Description& out) const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f %.3f %.3f %.3f", color.r, color.g, color.b, color.a);
    out.emplace_back("color", buffer);
    out.emplace_back("raycastTarget", raycastTarget ? "true" : "false");
}

}
