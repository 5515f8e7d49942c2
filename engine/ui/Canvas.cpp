/*
 * Works out canvas scale and size from the reference resolution and one screen size shared by all
 * canvases. Both go through effectiveScreenSize, so a canvas drawn to a texture, or one with no
 * reported screen, gets scale 1 and its reference size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace Engine {

namespace {
    std::optional<glm::vec2>& reportedScreen()
    {
        static std::optional<glm::vec2> size;
        return size;
    }
}

void Canvas::describe(Description& out) const
{
    std::ostringstream s;
    s << size().x << ' ' << size().y;
    out.emplace_back("size", s.str());
    out.emplace_back("scaleFactor", std::to_string(scaleFactor()));
    out.emplace_back("sortingOrder", std::to_string(sortingOrder));
    if (!targetTexture.empty())
        out.emplace_back("targetTexture", targetTexture);
}

void Canvas::setScreenSize(glm::vec2 pixels)
{
    // A size with a zero or negative side is ignored and the last good one stays, which keeps the
    // logarithms in scaleFactor finite.
    if (pixels.x > 0.0f && pixels.y > 0.0f)
        reportedScreen() = pixels;
}

void Canvas::resetScreenSize() { reportedScreen().reset(); }
bool Canvas::hasScreenSize() { return reportedScreen().has_value(); }
glm::vec2 Canvas::screenSize() { return reportedScreen().value_or(kDefaultReferenceResolution); }

glm::vec2 Canvas::effectiveScreenSize() const
{
    if (!drawsToScreen() || !hasScreenSize())
        return referenceResolution;
    return *reportedScreen();
}

float Canvas::scaleFactor() const
{
    glm::vec2 screen = effectiveScreenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Mixing logarithms gives the geometric mean at 0.5: a 2560 x 800 screen on a 1280 x 800
    // reference has logs 1 and 0, so the factor is about 1.41, not 1.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::size() const { return effectiveScreenSize() / scaleFactor(); }

}
