#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace Engine {

class Canvas;
class RectTransform;

// Something drawn in a UI rectangle: an image or a text. It needs a RectTransform on its object.
// A raycast target takes pointer presses over its rectangle and hides what lies beneath.
class Graphic : public Component {
public:
    Color color { Colors::white };
    bool raycastTarget { true };

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

protected:
    void describeGraphic(Description& out) const;
};

}
