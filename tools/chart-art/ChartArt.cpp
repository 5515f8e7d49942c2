// Draws the artwork of the plotter's chart and screens: a seamless tile of open water (the chart
// camera repeats it more or less often with the zoom), the own yacht's icon and the other ships'
// icon (bow at the top of the picture, on a clear background), the coast station's mark, the
// rounded backing of a ship's name label, and the two pictures of the data page (the start-up and
// power-off messages; the position read-outs). The data page's pictures are drawn at full
// brightness: the scene tints them down and the dimmer lifts them.
//
//   vhf-chart-art OUTPUT_FOLDER

#include "tools/art/ArtPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

using Art::hex;
using Art::Picture;
using Art::Rgba;

// Signed distance in pixels from a point to a shape: negative inside.
using Shape = std::function<float(float x, float y)>;

// A convex polygon, corners in order (either way round).
Shape polygon(std::vector<std::pair<float, float>> corners)
{
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto [ax, ay] = corners[i];
        auto [bx, by] = corners[(i + 1) % corners.size()];
        area += ax * by - bx * ay;
    }
    float turn = area > 0 ? 1.0f : -1.0f;
    return [=](float x, float y) {
        float d = -1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            auto [ax, ay] = corners[i];
            auto [bx, by] = corners[(i + 1) % corners.size()];
            float ex = bx - ax, ey = by - ay;
            float l = std::sqrt(ex * ex + ey * ey);
            // The outward normal of the edge.
            float nx = turn * ey / l, ny = -turn * ex / l;
            d = std::max(d, (x - ax) * nx + (y - ay) * ny);
        }
        return d;
    };
}

Shape roundedBox(float cx, float cy, float halfW, float halfH, float radius)
{
    return [=](float x, float y) {
        float qx = std::abs(x - cx) - halfW + radius;
        float qy = std::abs(y - cy) - halfH + radius;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// Grown by `by` pixels all round (an outline drawn under the shape).
Shape grown(Shape s, float by)
{
    return [=](float x, float y) { return s(x, y) - by; };
}

std::string g_folder;
bool g_failed = false;

void save(Picture const& picture, char const* name)
{
    std::string path = g_folder + "/" + name + ".png";
    if (!picture.save(path)) {
        std::fprintf(stderr, "vhf-chart-art: cannot write %s\n", path.c_str());
        g_failed = true;
    }
}

// Open water: a pale chart blue with a faint swell. Every wave has a whole number of periods
// across the tile, so tiles meet without a seam.
void oceanTile()
{
    constexpr int kSize = 256;
    Rgba base = hex(0xA9D4EC);
    struct Wave {
        int kx, ky;
        float amplitude, phase;
    };
    Wave const waves[] = { { 2, 1, 0.45f, 0.3f }, { -1, 3, 0.35f, 1.7f }, { 3, -2, 0.25f, 4.1f }, { 5, 4, 0.15f, 2.2f }, { -6, 5, 0.1f, 5.0f } };
    Picture p(kSize, kSize);
    p.set([&](float x, float y) {
        float n = 0;
        for (Wave const& w : waves)
            n += w.amplitude * std::sin(2 * kPi * (static_cast<float>(w.kx) * x + static_cast<float>(w.ky) * y) / kSize + w.phase);
        float lift = 0.03f * n;
        return Rgba { base.r + lift, base.g + lift, base.b + lift * 0.6f, 1.0f };
    });
    save(p, "OceanTile");
}

// The own yacht: a boat's outline seen from above, bow up, in signal orange with a dark edge and
// a white dot at the antenna, so it stands out from the traffic at a glance.
void ownShipIcon()
{
    Picture p(128, 128);
    Shape hull = polygon({ { 64, 6 }, { 98, 54 }, { 98, 120 }, { 30, 120 }, { 30, 54 } });
    p.fill(grown(hull, 5), hex(0x1B1B1B));
    p.fill(hull, hex(0xF0562E));
    p.fill(circle(64, 78, 11), hex(0xFFFFFF));
    save(p, "OwnShipIcon");
}

// Another ship: a slender arrowhead, bow up, in green with a dark edge.
void shipIcon()
{
    constexpr int kSize = 128;
    Picture p(kSize, kSize);
    // The arrowhead is not convex: a triangle less the notch at its tail.
    Shape body = polygon({ { 64, 8 }, { 98, 116 }, { 30, 116 } });
    Shape notch = polygon({ { 30, 117 }, { 64, 98 }, { 98, 117 } });
    Shape head = [=](float x, float y) { return std::max(body(x, y), -notch(x, y)); };
    p.fill(grown(head, 5), hex(0x14301E));
    p.fill(head, hex(0x2FB35A));
    save(p, "ShipIcon");
}

// A coast radio station: a magenta ring round a dot, as charts mark radio stations.
void stationIcon()
{
    Picture p(128, 128);
    p.fill(circle(64, 64, 46), hex(0xFFFFFF, 0.9f));
    p.fill(circle(64, 64, 40), hex(0xB0208A));
    p.fill(circle(64, 64, 30), hex(0xFFFFFF));
    p.fill(circle(64, 64, 13), hex(0xB0208A));
    save(p, "StationIcon");
}

// The backing of a name label: white, rounded, a little see-through so the chart shows at its edge.
void labelBack()
{
    Picture p(256, 64);
    p.fill(roundedBox(128, 32, 126, 30, 14), hex(0x10222E, 0.55f));
    p.fill(roundedBox(128, 32, 123, 27, 12), hex(0xFFFFFF, 0.88f));
    save(p, "LabelBack");
}

// A soft vertical gradient of the screen's navy, lighter at the top.
Rgba screenShade(float y, float height)
{
    Rgba top = hex(0x24506E), bottom = hex(0x163A52);
    float t = y / height;
    return { top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1.0f };
}

// The start-up and power-off picture: a compass rose above the message in the middle.
void onOffBackground()
{
    constexpr int kW = 650, kH = 640;
    Picture p(kW, kH);
    p.set([&](float, float y) { return screenShade(y, kH); });
    float cx = kW / 2.0f, cy = 190;
    Rgba line = hex(0x9CC6E4, 0.55f);
    p.fill([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - 70) - 2.0f; }, line);
    p.fill([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - 52) - 1.0f; }, line);
    // The rose: a long north-south point and a shorter east-west one, north picked out.
    p.fill(polygon({ { cx, cy - 86 }, { cx + 12, cy }, { cx, cy + 86 }, { cx - 12, cy } }), hex(0xB9D8EE, 0.8f));
    p.fill(polygon({ { cx - 60, cy }, { cx, cy - 10 }, { cx + 60, cy }, { cx, cy + 10 } }), hex(0xB9D8EE, 0.6f));
    p.fill(polygon({ { cx, cy - 86 }, { cx + 12, cy }, { cx - 12, cy } }), hex(0xF0562E, 0.9f));
    // A thin rule under the message.
    p.fill(roundedBox(cx, 372, 150, 1.5f, 1.5f), hex(0x9CC6E4, 0.5f));
    save(p, "GPSOnOffBackground");
}

// The data page: a rounded band behind each of the five read-outs (latitude, longitude, date and
// time, course, speed) and a rule across the top.
void dataBackground()
{
    constexpr int kW = 650, kH = 640;
    Picture p(kW, kH);
    p.set([&](float, float y) { return screenShade(y, kH); });
    p.fill(roundedBox(kW / 2.0f, 92, 250, 2, 2), hex(0x9CC6E4, 0.6f));
    for (float rowFromBottom : { 470.0f, 400.0f, 330.0f, 260.0f, 190.0f }) {
        float y = kH - rowFromBottom;
        p.fill(roundedBox(kW / 2.0f, y, 250, 28, 10), hex(0x0B2233, 0.55f));
        p.fill(roundedBox(kW / 2.0f - 250 + 3, y, 3, 20, 2), hex(0x6FB3E0, 0.9f));
    }
    save(p, "GPSDataBackground");
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vhf-chart-art OUTPUT_FOLDER\n");
        return 2;
    }
    g_folder = argv[1];
    oceanTile();
    ownShipIcon();
    shipIcon();
    stationIcon();
    labelBack();
    onOffBackground();
    dataBackground();
    return g_failed ? 1 : 0;
}
