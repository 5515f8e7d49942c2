#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <string>

namespace Engine {

// A rectangle painted with a sprite (by resource name; none paints the colour alone) tinted by
// `color`. A filled image shows only part of its rectangle: the countdown bar empties from the
// right as its fill amount falls.
class Image final : public Graphic {
public:
    enum class Type { Simple,
        Filled };
    enum class FillMethod { Horizontal,
        Vertical };
    // Where the fill starts: Left for a horizontal fill (Bottom for a vertical one), or the other end.
    enum class FillOrigin { Start,
        End };

    std::string typeName() const override { return "Image"; }
    void describe(Description& out) const override;

    std::string sprite;
    Type type { Type::Simple };
    FillMethod fillMethod { FillMethod::Horizontal };
    FillOrigin fillOrigin { FillOrigin::Start };
    bool preserveAspect { false };

    float fillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void setFillAmount(float amount);

    // The part of the rectangle that is painted, in the element's own space (see RectTransform):
    // all of it for a simple image.
    Rect visibleLocalRect() const;

private:
    float m_fillAmount { 1.0f };
};

}
