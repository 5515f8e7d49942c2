#include "engine/physics/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace Engine::Shapes {

namespace {

    constexpr float kEpsilon = 1e-6f;

    float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

    // A box's corners.
    std::array<glm::vec3, 8> corners(WorldShape const& box)
    {
        std::array<glm::vec3, 8> out;
        for (int i = 0; i < 8; ++i)
            out[static_cast<std::size_t>(i)] = box.center + box.halfAxes[0] * ((i & 1) ? 1.0f : -1.0f)
                + box.halfAxes[1] * ((i & 2) ? 1.0f : -1.0f) + box.halfAxes[2] * ((i & 4) ? 1.0f : -1.0f);
        return out;
    }

    // Convex hull of the eight points in the plane (monotone chain), counter-clockwise, into
    // `hull`; gives how many corners it has.
    std::size_t convexHull(std::array<glm::vec2, 8> points, std::array<glm::vec2, 16>& hull)
    {
        std::sort(points.begin(), points.end(), [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        std::size_t const n = static_cast<std::size_t>(std::unique(points.begin(), points.end()) - points.begin());
        if (n < 3) {
            std::copy_n(points.begin(), n, hull.begin());
            return n;
        }
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            while (k >= 2 && cross2(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0)
                --k;
            hull[k++] = points[i];
        }
        for (std::size_t i = n - 1, t = k + 1; i > 0; --i) {
            while (k >= t && cross2(hull[k - 1] - hull[k - 2], points[i - 1] - hull[k - 2]) <= 0)
                --k;
            hull[k++] = points[i - 1];
        }
        return k - 1;
    }

    // The footprint of a shape on the x-z plane and its height range. A prism's is its outline
    // as it stands (the footprint refers to the shape); a box's is kept in the footprint itself,
    // which is therefore neither copied nor moved.
    struct Footprint {
        Footprint() = default;
        Footprint(Footprint const&) = delete;
        Footprint& operator=(Footprint const&) = delete;

        std::span<glm::vec2 const> polygon; // empty for a circle
        std::array<glm::vec2, 16> own {};
        glm::vec2 circleCenter { 0.0f };
        float circleRadius { 0.0f };
        float low { 0.0f };
        float high { 0.0f };
    };

    void footprint(WorldShape const& s, Footprint& f)
    {
        switch (s.kind) {
        case WorldShape::Kind::Box: {
            std::array<glm::vec2, 8> flat;
            float reach = std::abs(s.halfAxes[0].y) + std::abs(s.halfAxes[1].y) + std::abs(s.halfAxes[2].y);
            auto const c = corners(s);
            for (std::size_t i = 0; i < 8; ++i)
                flat[i] = { c[i].x, c[i].z };
            f.polygon = std::span<glm::vec2 const>(f.own.data(), convexHull(flat, f.own));
            f.low = s.center.y - reach;
            f.high = s.center.y + reach;
            break;
        }
        case WorldShape::Kind::Sphere:
            f.circleCenter = { s.center.x, s.center.z };
            f.circleRadius = s.radius;
            f.low = s.center.y - s.radius;
            f.high = s.center.y + s.radius;
            break;
        case WorldShape::Kind::Prism:
            f.polygon = s.outline;
            f.low = s.bottom;
            f.high = s.top;
            break;
        }
    }

    // The box round a polygon in the plane, grown far beyond what rounding can do to the tests
    // below at sea-chart distances: a point or an edge clear of it can neither lie inside the
    // polygon nor cross or touch any of its edges.
    struct PlaneBox {
        glm::vec2 lo { std::numeric_limits<float>::max() };
        glm::vec2 hi { std::numeric_limits<float>::lowest() };
        explicit PlaneBox(std::span<glm::vec2 const> polygon)
        {
            for (glm::vec2 p : polygon) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            float const margin = 1e-3f * (1.0f + std::max({ std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y) })) + kEpsilon;
            if (!std::isfinite(margin)) {
                // Corners without end: no box settles anything.
                lo = glm::vec2(-std::numeric_limits<float>::infinity());
                hi = glm::vec2(std::numeric_limits<float>::infinity());
                return;
            }
            lo -= glm::vec2(margin);
            hi += glm::vec2(margin);
        }
        bool holds(glm::vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
        bool meetsSegment(glm::vec2 a, glm::vec2 b) const
        {
            return std::max(a.x, b.x) >= lo.x && std::min(a.x, b.x) <= hi.x && std::max(a.y, b.y) >= lo.y && std::min(a.y, b.y) <= hi.y;
        }
    };

    // A coastline of many corners against a hull's few: the coast's corners and edges far from
    // the hull are passed over.
    bool polygonsOverlap(std::span<glm::vec2 const> a, std::span<glm::vec2 const> b)
    {
        if (a.empty() || b.empty())
            return false;
        PlaneBox const boxA(a), boxB(b);
        for (glm::vec2 p : a)
            if (boxB.holds(p) && pointInPolygon(p, b))
                return true;
        for (glm::vec2 p : b)
            if (boxA.holds(p) && pointInPolygon(p, a))
                return true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            glm::vec2 const from = a[i], to = a[(i + 1) % a.size()];
            if (!boxB.meetsSegment(from, to))
                continue;
            for (std::size_t j = 0; j < b.size(); ++j)
                if (segmentsCross(from, to, b[j], b[(j + 1) % b.size()]))
                    return true;
        }
        return false;
    }

    bool circleOverlapsPolygon(glm::vec2 c, float r, std::span<glm::vec2 const> polygon)
    {
        if (polygon.empty())
            return false;
        if (pointInPolygon(c, polygon))
            return true;
        for (std::size_t i = 0; i < polygon.size(); ++i)
            if (distanceToSegment(c, polygon[i], polygon[(i + 1) % polygon.size()]) <= r)
                return true;
        return false;
    }

    // Whether `inner` lies wholly inside `outer` with room to spare: the margin is far beyond
    // what rounding can do to the separating-axis test, which therefore could not find a gap.
    // Only for a true box (square corners); anything else is left to the full test.
    bool clearlyInside(WorldShape const& inner, WorldShape const& outer)
    {
        glm::vec3 unit[3];
        float half[3];
        for (int i = 0; i < 3; ++i) {
            half[i] = glm::length(outer.halfAxes[i]);
            if (!(half[i] > kEpsilon))
                return false;
            unit[i] = outer.halfAxes[i] / half[i];
        }
        if (std::abs(glm::dot(unit[0], unit[1])) > 1e-6f || std::abs(glm::dot(unit[0], unit[2])) > 1e-6f
            || std::abs(glm::dot(unit[1], unit[2])) > 1e-6f)
            return false;
        glm::vec3 between = inner.center - outer.center;
        float scale = glm::length(between);
        for (int i = 0; i < 3; ++i)
            scale += half[i] + glm::length(inner.halfAxes[i]);
        float margin = 1e-4f * scale;
        for (int i = 0; i < 3; ++i) {
            float reach = std::abs(glm::dot(between, unit[i]));
            for (glm::vec3 h : inner.halfAxes)
                reach += std::abs(glm::dot(h, unit[i]));
            if (!(reach <= half[i] - margin))
                return false;
        }
        return true;
    }

}

float reach(WorldShape const& shape)
{
    switch (shape.kind) {
    case WorldShape::Kind::Box:
        return glm::length(shape.halfAxes[0]) + glm::length(shape.halfAxes[1]) + glm::length(shape.halfAxes[2]);
    case WorldShape::Kind::Sphere:
        return shape.radius;
    case WorldShape::Kind::Prism:
        break;
    }
    return 0.0f;
}

float insideSlack(WorldShape const& zone, WorldShape const& body)
{
    if (zone.kind != WorldShape::Kind::Box || body.kind == WorldShape::Kind::Prism)
        return 0.0f;
    glm::vec3 unit[3];
    float half[3];
    for (int i = 0; i < 3; ++i) {
        half[i] = glm::length(zone.halfAxes[i]);
        if (!(half[i] > kEpsilon))
            return 0.0f;
        unit[i] = zone.halfAxes[i] / half[i];
    }
    if (std::abs(glm::dot(unit[0], unit[1])) > 1e-6f || std::abs(glm::dot(unit[0], unit[2])) > 1e-6f
        || std::abs(glm::dot(unit[1], unit[2])) > 1e-6f)
        return 0.0f;
    float const r = reach(body);
    glm::vec3 between = body.center - zone.center;
    // The same margin over rounding as a box found clearly inside, twice over.
    float const margin = 2e-4f * (glm::length(between) + half[0] + half[1] + half[2] + 3.0f * r);
    float slack = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i)
        slack = std::min(slack, half[i] - std::abs(glm::dot(between, unit[i])) - r - margin);
    return slack;
}

float outsideSlack(WorldShape const& zone, WorldShape const& body)
{
    if (zone.kind != WorldShape::Kind::Prism || body.kind == WorldShape::Kind::Prism || zone.outline.size() < 3)
        return 0.0f;
    float const r = reach(body);
    glm::vec2 const at(body.center.x, body.center.z);
    if (!std::isfinite(r) || !std::isfinite(at.x) || !std::isfinite(at.y) || pointInPolygon(at, zone.outline))
        return 0.0f;
    float nearest = std::numeric_limits<float>::infinity();
    float extent = std::max(std::abs(at.x), std::abs(at.y)) + r;
    for (std::size_t i = 0, j = zone.outline.size() - 1; i < zone.outline.size(); j = i++) {
        nearest = std::min(nearest, distanceToSegment(at, zone.outline[j], zone.outline[i]));
        extent = std::max({ extent, std::abs(zone.outline[i].x), std::abs(zone.outline[i].y) });
    }
    // Twice the margin of the plane boxes of the exact test, itself far beyond its rounding.
    float const margin = 2e-3f * (1.0f + extent) + 2.0f * kEpsilon;
    float const slack = nearest - r - margin;
    return std::isfinite(slack) ? slack : 0.0f;
}

namespace {

    bool boxesOverlap(WorldShape const& a, WorldShape const& b)
    {
        // A hull well inside an area's box (the usual case for the area limits) needs no axes.
        if (clearlyInside(b, a) || clearlyInside(a, b))
            return true;
        // Separating axes: the three faces of each box and the crossings of every two of them.
        glm::vec3 axes[6 + 15];
        std::size_t count = 0;
        for (auto const* s : { &a, &b })
            for (glm::vec3 h : s->halfAxes)
                if (glm::length(h) > kEpsilon)
                    axes[count++] = glm::normalize(h);
        std::size_t faces = count;
        for (std::size_t i = 0; i < faces; ++i)
            for (std::size_t j = i + 1; j < faces; ++j) {
                glm::vec3 c = glm::cross(axes[i], axes[j]);
                if (glm::length(c) > kEpsilon)
                    axes[count++] = glm::normalize(c);
            }
        glm::vec3 between = b.center - a.center;
        for (std::size_t k = 0; k < count; ++k) {
            glm::vec3 axis = axes[k];
            float ra = 0, rb = 0;
            for (int i = 0; i < 3; ++i) {
                ra += std::abs(glm::dot(a.halfAxes[i], axis));
                rb += std::abs(glm::dot(b.halfAxes[i], axis));
            }
            if (std::abs(glm::dot(between, axis)) > ra + rb)
                return false;
        }
        return true;
    }

    // The point of a box nearest to p.
    glm::vec3 closestOnBox(WorldShape const& box, glm::vec3 p)
    {
        glm::vec3 out = box.center;
        glm::vec3 d = p - box.center;
        for (glm::vec3 h : box.halfAxes) {
            float len = glm::length(h);
            if (len < kEpsilon)
                continue;
            glm::vec3 axis = h / len;
            out += axis * std::clamp(glm::dot(d, axis), -len, len);
        }
        return out;
    }

    std::optional<float> rayInBox(glm::vec3 origin, glm::vec3 direction, WorldShape const& box, float grow)
    {
        // In the box's own frame the grown box is axis-aligned.
        glm::vec3 d = origin - box.center;
        float tmin = 0.0f, tmax = std::numeric_limits<float>::max();
        for (glm::vec3 h : box.halfAxes) {
            float len = glm::length(h);
            glm::vec3 axis = len > kEpsilon ? h / len : glm::vec3(0.0f);
            float half = len + grow;
            if (!clipRayToSlab(glm::dot(d, axis), glm::dot(direction, axis), -half, half, tmin, tmax))
                return std::nullopt;
        }
        return tmin;
    }

}

bool pointInPolygon(glm::vec2 point, std::span<glm::vec2 const> polygon)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        glm::vec2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool segmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d)
{
    float d1 = cross2(b - a, c - a), d2 = cross2(b - a, d - a);
    float d3 = cross2(d - c, a - c), d4 = cross2(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto onSegment = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
        return std::min(p.x, q.x) - kEpsilon <= r.x && r.x <= std::max(p.x, q.x) + kEpsilon && std::min(p.y, q.y) - kEpsilon <= r.y
            && r.y <= std::max(p.y, q.y) + kEpsilon;
    };
    return (std::abs(d1) < kEpsilon && onSegment(a, b, c)) || (std::abs(d2) < kEpsilon && onSegment(a, b, d))
        || (std::abs(d3) < kEpsilon && onSegment(c, d, a)) || (std::abs(d4) < kEpsilon && onSegment(c, d, b));
}

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b)
{
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

bool overlap(WorldShape const& a, WorldShape const& b)
{
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere)
        return glm::length(a.center - b.center) <= a.radius + b.radius;
    if (a.kind == Kind::Box && b.kind == Kind::Box)
        return boxesOverlap(a, b);
    if (a.kind == Kind::Sphere && b.kind == Kind::Box)
        return glm::length(closestOnBox(b, a.center) - a.center) <= a.radius;
    if (a.kind == Kind::Box && b.kind == Kind::Sphere)
        return overlap(b, a);
    // A prism against anything: by height, then by footprint.
    Footprint fa, fb;
    footprint(a, fa);
    footprint(b, fb);
    if (fa.high < fb.low || fb.high < fa.low)
        return false;
    if (fa.polygon.empty())
        return circleOverlapsPolygon(fa.circleCenter, fa.circleRadius, fb.polygon);
    if (fb.polygon.empty())
        return circleOverlapsPolygon(fb.circleCenter, fb.circleRadius, fa.polygon);
    return polygonsOverlap(fa.polygon, fb.polygon);
}

Bounds looseBounds(WorldShape const& s)
{
    Bounds b;
    switch (s.kind) {
    case WorldShape::Kind::Box:
        // Every hull's box every physics step: plain floats, the same sums as the vectors'.
        for (int r = 0; r < 3; ++r) {
            float const reach = std::abs(s.halfAxes[0][r]) + std::abs(s.halfAxes[1][r]) + std::abs(s.halfAxes[2][r]);
            b.min[r] = s.center[r] - reach;
            b.max[r] = s.center[r] + reach;
        }
        break;
    case WorldShape::Kind::Sphere:
        b = { s.center - glm::vec3(s.radius), s.center + glm::vec3(s.radius) };
        break;
    case WorldShape::Kind::Prism: {
        if (s.outline.empty())
            return { s.center, s.center };
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (glm::vec2 p : s.outline) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        b = { glm::vec3(lo.x, std::min(s.bottom, s.top), lo.y), glm::vec3(hi.x, std::max(s.bottom, s.top), hi.y) };
        break;
    }
    }
    // The exact tests round at every step and count touching as overlap; a margin well beyond their
    // rounding at sea-chart distances keeps this box from ever turning away a pair they would accept.
    float extent = 0.0f;
    for (int r = 0; r < 3; ++r)
        extent = std::max({ extent, std::abs(b.min[r]), std::abs(b.max[r]) });
    float const margin = 0.01f + extent * 1e-4f;
    for (int r = 0; r < 3; ++r) {
        b.min[r] -= margin;
        b.max[r] += margin;
    }
    return b;
}

std::optional<float> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, WorldShape const& shape)
{
    std::optional<float> t;
    switch (shape.kind) {
    case WorldShape::Kind::Sphere: {
        float r = shape.radius + radius;
        glm::vec3 m = origin - shape.center;
        float b = glm::dot(m, direction);
        float c = glm::dot(m, m) - r * r;
        if (c <= 0) {
            t = 0.0f;
            break;
        }
        float disc = b * b - c;
        if (b > 0 || disc < 0)
            return std::nullopt;
        t = -b - std::sqrt(disc);
        break;
    }
    case WorldShape::Kind::Box:
        t = rayInBox(origin, direction, shape, radius);
        break;
    case WorldShape::Kind::Prism: {
        if (shape.outline.empty())
            return std::nullopt;
        WorldShape box;
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (glm::vec2 p : shape.outline) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        box.center = { (lo.x + hi.x) * 0.5f, (shape.bottom + shape.top) * 0.5f, (lo.y + hi.y) * 0.5f };
        box.halfAxes[0] = { (hi.x - lo.x) * 0.5f, 0, 0 };
        box.halfAxes[1] = { 0, (shape.top - shape.bottom) * 0.5f, 0 };
        box.halfAxes[2] = { 0, 0, (hi.y - lo.y) * 0.5f };
        t = rayInBox(origin, direction, box, radius);
        break;
    }
    }
    if (t && *t <= maxDistance)
        return t;
    return std::nullopt;
}

}
