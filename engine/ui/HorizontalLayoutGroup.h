#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"

namespace Engine {

// Lines up the active children of its object from left to right, `spacing` apart, inside the
// padding, and packs the row by `childAlignment` (left, centre or right; upper, middle or lower
// within the height). Each child keeps its own width and height unless the group controls them:
// a controlled width shares the room equally when `childForceExpandWidth` is set (else it is
// kept), a controlled height fills the padded height. The children's anchors and positions are
// the group's to set; it lays them out every frame and when layout() is called.
class HorizontalLayoutGroup final : public Component {
public:
    std::string typeName() const override { return "HorizontalLayoutGroup"; }

    Alignment childAlignment { Alignment::UpperLeft };
    float spacing { 0.0f };
    float paddingLeft { 0.0f };
    float paddingRight { 0.0f };
    float paddingTop { 0.0f };
    float paddingBottom { 0.0f };
    bool childControlWidth { false };
    bool childControlHeight { false };
    bool childForceExpandWidth { false };
    bool reverseArrangement { false };

    void layout();

protected:
    void onUpdate() override { layout(); }
};

}
