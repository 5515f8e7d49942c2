#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace Engine {

// Clips everything below its object to its rectangle: neither drawn nor pressed outside it.
class RectMask final : public Component {
public:
    std::string typeName() const override { return "RectMask"; }
};

// The canvas-unit rectangle an object is clipped to, from the objects above it: a RectMask, a
// scroll view's viewport (the scroll view itself when it names none) and a paged scroll list each
// clip what lies inside them. Nothing when no ancestor clips. The renderer clips with it too.
std::optional<Rect> clipRectFor(GameObject const& object);

}
