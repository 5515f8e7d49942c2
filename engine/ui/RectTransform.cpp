/*
 * Works out where a UI element lies from its anchors, pivot, size and offset within its parent.
 * rect() gives the size around the pivot in the element's own space, and localToCanvas() the
 * matrix from there to canvas units; corners, bounds and hit tests build on these two. Both climb
 * the ancestors through parentSpace() and keep no cached result, so a changed field counts from
 * the next query on.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <cmath>
#include <sstream>

namespace Engine {

namespace {

    glm::mat3 translation(glm::vec2 t)
    {
        glm::mat3 m(1.0f);
        // glm indexes by column first, so the offset goes in the third column.
        m[2][0] = t.x;
        m[2][1] = t.y;
        return m;
    }

    // Scales first, then turns counter-clockwise; each column is where an axis ends up. At 90
    // degrees with scale (2, 1), the x axis becomes (0, 2).
    glm::mat3 rotationScale(float degrees, glm::vec2 scale)
    {
        float r = glm::radians(degrees);
        float c = std::cos(r);
        float s = std::sin(r);
        glm::mat3 m(1.0f);
        m[0][0] = c * scale.x;
        m[0][1] = s * scale.x;
        m[1][0] = -s * scale.y;
        m[1][1] = c * scale.y;
        return m;
    }

    std::string text(glm::vec2 v)
    {
        std::ostringstream s;
        s << v.x << ' ' << v.y;
        return s.str();
    }

    // A root canvas lays itself over the whole canvas; a canvas nested in another UI tree is laid
    // out like any element.
    Canvas* rootCanvasOn(RectTransform const& rt)
    {
        if (rt.parentRect())
            return nullptr;
        return rt.getComponent<Canvas>();
    }

}

void RectTransform::describe(Description& out) const
{
    out.emplace_back("anchorMin", text(anchorMin));
    out.emplace_back("anchorMax", text(anchorMax));
    out.emplace_back("anchoredPosition", text(anchoredPosition));
    out.emplace_back("sizeDelta", text(sizeDelta));
    out.emplace_back("pivot", text(pivot));
    Rect r = worldRect();
    std::ostringstream s;
    s << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
    out.emplace_back("worldRect", s.str());
}

void RectTransform::setOffsetMin(glm::vec2 value)
{
    glm::vec2 delta = value - offsetMin();
    sizeDelta -= delta;
    // Keeps the upper-right corner still: with pivot 0.5 and a delta of 10, the size drops by 10
    // and the pivot moves by 5.
    anchoredPosition += delta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMax(glm::vec2 value)
{
    glm::vec2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

void RectTransform::stretch(glm::vec2 insetMin, glm::vec2 insetMax)
{
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    setOffsetMin(insetMin);
    // Negated because the offset counts outwards from the parent's upper-right corner, while an
    // inset counts inwards.
    setOffsetMax(-insetMax);
}

RectTransform* RectTransform::parentRect() const
{
    // Objects without a RectTransform are passed over, so the layout parent may be further up than
    // the direct parent.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* rt = o->getComponent<RectTransform>())
            return rt;
    return nullptr;
}

Canvas* RectTransform::canvas() const
{
    Canvas* found = nullptr;
    // Runs to the top without stopping, so the outermost canvas wins.
    for (GameObject const* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>())
            found = c;
    return found;
}

void RectTransform::parentSpace(Rect& parent, glm::mat3* toCanvas) const
{
    if (RectTransform* p = parentRect()) {
        parent = p->rect();
        // The rectangle alone does not need the matrix: asking for both at every level up
        // would double the work with each level.
        if (toCanvas)
            *toCanvas = p->localToCanvas();
        return;
    }
    if (toCanvas)
        *toCanvas = glm::mat3(1.0f);
    // Under a canvas whose object has no RectTransform of its own, the canvas is still the parent.
    if (Canvas* c = canvas(); c && &c->gameObject() != &gameObject()) {
        parent = c->rect();
        return;
    }
    // Outside any canvas the element is laid out on a reference-sized canvas, so its numbers
    // still mean something when inspected.
    parent = { 0.0f, 0.0f, Canvas::kDefaultReferenceResolution.x, Canvas::kDefaultReferenceResolution.y };
}

Rect RectTransform::rect() const
{
    glm::vec2 size;
    if (Canvas* c = rootCanvasOn(*this)) {
        size = c->size();
    } else {
        Rect parent;
        parentSpace(parent, nullptr);
        // A parent 800 wide with anchors 0.25 to 0.75 and a sizeDelta of 20 gives 420; with pivot
        // 0.5, x is then -210.
        size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    }
    return { -pivot.x * size.x, -pivot.y * size.y, size.x, size.y };
}

glm::mat3 RectTransform::localToCanvas() const
{
    // Together with rect(), this puts the lower-left corner at canvas point 0, 0.
    if (Canvas* c = rootCanvasOn(*this))
        return translation(pivot * c->size());
    Rect parent;
    glm::mat3 toCanvas;
    parentSpace(parent, &toCanvas);
    // With stretched anchors, the pivot also picks the reference point between them, from which
    // anchoredPosition is measured.
    glm::vec2 pivotAnchor = anchorMin + (anchorMax - anchorMin) * pivot;
    glm::vec2 pivotInParent = parent.min() + parent.size() * pivotAnchor + anchoredPosition;
    Transform const& t = gameObject().transform();
    glm::vec3 scale = t.localScale();
    // Applied from right to left: turn and scale about the pivot, move into place, then follow the
    // parent. In another order the element would swing around the parent's origin.
    return toCanvas * translation(pivotInParent) * rotationScale(t.localEulerAngles().z, { scale.x, scale.y });
}

glm::vec2 RectTransform::localToCanvasPoint(glm::vec2 local) const
{
    glm::vec3 p = localToCanvas() * glm::vec3(local, 1.0f);
    return { p.x, p.y };
}

glm::vec2 RectTransform::canvasToLocalPoint(glm::vec2 canvasPoint) const
{
    glm::mat3 m = localToCanvas();
    // A zero scale on either axis, here or in an ancestor, leaves no inverse.
    if (std::abs(glm::determinant(m)) < 1e-12f)
        return glm::vec2(0.0f); // scaled to nothing: every point maps to the pivot
    glm::vec3 p = glm::inverse(m) * glm::vec3(canvasPoint, 1.0f);
    return { p.x, p.y };
}

std::array<glm::vec2, 4> RectTransform::worldCorners() const
{
    Rect r = rect();
    glm::mat3 m = localToCanvas();
    auto map = [&](glm::vec2 p) {
        glm::vec3 q = m * glm::vec3(p, 1.0f);
        return glm::vec2(q.x, q.y);
    };
    // Lower-left, upper-left, upper-right, lower-right, as seen before any rotation.
    return { map(r.min()), map({ r.x, r.y + r.height }), map(r.max()), map({ r.x + r.width, r.y }) };
}

Rect RectTransform::worldRect() const
{
    // The upright box around the corners: a 100 by 100 square turned by 45 degrees gives about 141
    // by 141.
    auto corners = worldCorners();
    glm::vec2 lo = corners[0];
    glm::vec2 hi = corners[0];
    for (auto const& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::fromMinMax(lo, hi);
}

glm::vec2 RectTransform::screenPosition() const
{
    Canvas* c = canvas();
    return c ? c->canvasToScreen(position()) : position();
}

float RectTransform::worldRotationDegrees() const
{
    glm::mat3 m = localToCanvas();
    // The first column is the turned x axis, so rotations of the ancestors are included.
    return glm::degrees(std::atan2(m[0][1], m[0][0]));
}

bool RectTransform::containsCanvasPoint(glm::vec2 canvasPoint) const
{
    glm::mat3 m = localToCanvas();
    // canvasToLocalPoint() would answer with the pivot for any point here, and a collapsed element
    // could then be hit from anywhere.
    if (std::abs(glm::determinant(m)) < 1e-12f)
        return false;
    // Tested in the element's own space, so a turned element is hit by its real shape, not by its
    // worldRect().
    return rect().contains(canvasToLocalPoint(canvasPoint));
}

}
