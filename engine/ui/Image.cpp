/*
 * Holds an image's fill amount and works out which part of its rectangle is painted, shrinking it
 * along one axis towards the edge where the fill starts.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::describe(Description& out) const
{
    describeGraphic(out);
    out.emplace_back("sprite", sprite);
    if (type == Type::Filled)
        out.emplace_back("fillAmount", std::to_string(m_fillAmount));
}

void Image::setFillAmount(float amount)
{
    // NaN is caught first because std::clamp would let it through.
    m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::visibleLocalRect() const
{
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect {};
    if (type != Type::Filled)
        return r;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * m_fillAmount;
        // Width 200 at fill 0.25 gives w = 50; moving x by 150 keeps the right edge in place.
        if (fillOrigin == FillOrigin::End)
            r.x += r.width - w;
        r.width = w;
    } else {
        float h = r.height * m_fillAmount;
        if (fillOrigin == FillOrigin::End)
            r.y += r.height - h;
        r.height = h;
    }
    return r;
}

}
