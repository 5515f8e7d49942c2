// Draws the artwork of the trainer's menus and prompts from vector shapes: signed distances give
// each shape an anti-aliased edge one pixel wide. Shapes meant to be tinted by the scene are white;
// the background, the mascot and the splash emblem carry their own colours.
//
//   vhf-menu-art MENU_FOLDER TUTORIAL_FOLDER   (the help's picture goes to the second)

#include "tools/art/ArtPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

struct V2 {
    float x, y;
};
V2 operator-(V2 a, V2 b) { return { a.x - b.x, a.y - b.y }; }
V2 operator+(V2 a, V2 b) { return { a.x + b.x, a.y + b.y }; }
V2 operator*(V2 a, float s) { return { a.x * s, a.y * s }; }
float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
float len(V2 a) { return std::sqrt(dot(a, a)); }

using Art::hex;
using Art::Rgba;

constexpr Rgba kWhite { 1, 1, 1, 1 };

using Sdf = std::function<float(V2)>;

// Signed distances in pixels: negative inside.
Sdf circle(V2 c, float r)
{
    return [=](V2 p) { return len(p - c) - r; };
}
Sdf ring(V2 c, float r, float thickness)
{
    return [=](V2 p) { return std::abs(len(p - c) - r) - thickness * 0.5f; };
}
Sdf box(V2 c, V2 half, float radius)
{
    return [=](V2 p) {
        V2 q { std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius };
        V2 outside { std::max(q.x, 0.0f), std::max(q.y, 0.0f) };
        return len(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
Sdf capsule(V2 a, V2 b, float r)
{
    return [=](V2 p) {
        V2 pa = p - a, ba = b - a;
        float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return len(pa - ba * h) - r;
    };
}
// A ring from angle a0 to a1 (radians, counter-clockwise on the picture, y down) with round ends.
Sdf arc(V2 c, float r, float thickness, float a0, float a1)
{
    return [=](V2 p) {
        V2 d = p - c;
        float angle = std::atan2(-d.y, d.x);
        auto inside = [&](float a) {
            float t = a - a0;
            float span = a1 - a0;
            t = std::fmod(std::fmod(t, 2 * kPi) + 2 * kPi, 2 * kPi);
            return t <= span;
        };
        if (inside(angle))
            return std::abs(len(d) - r) - thickness * 0.5f;
        V2 e0 { c.x + r * std::cos(a0), c.y - r * std::sin(a0) };
        V2 e1 { c.x + r * std::cos(a1), c.y - r * std::sin(a1) };
        return std::min(len(p - e0), len(p - e1)) - thickness * 0.5f;
    };
}
// A convex polygon, corners in order.
Sdf polygon(std::vector<V2> corners)
{
    return [=](V2 p) {
        float d = -1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            V2 a = corners[i], b = corners[(i + 1) % corners.size()];
            V2 e = b - a;
            V2 n { e.y, -e.x };
            float l = len(n);
            n = n * (1.0f / l);
            float s = dot(p - a, n);
            d = std::max(d, s);
        }
        return d;
    };
}
Sdf unite(Sdf a, Sdf b)
{
    return [=](V2 p) { return std::min(a(p), b(p)); };
}
Sdf subtract(Sdf a, Sdf b)
{
    return [=](V2 p) { return std::max(a(p), -b(p)); };
}
Sdf intersect(Sdf a, Sdf b)
{
    return [=](V2 p) { return std::max(a(p), b(p)); };
}

// The shared picture, its shapes and gradients given as functions of a point.
class Picture : public Art::Picture {
public:
    using Art::Picture::Picture;

    // Paints `color` where the shape is, its edge softened over `soft` pixels.
    void fill(Sdf const& shape, Rgba color, float soft = 1.0f)
    {
        Art::Picture::fill([&shape](float x, float y) { return shape({ x, y }); }, color, soft);
    }
    // Paints by a function of the pixel centre (gradients).
    void shade(std::function<Rgba(V2)> const& f)
    {
        Art::Picture::shade([&f](float x, float y) { return f({ x, y }); });
    }
};

std::string g_folder;
std::string g_tutorialFolder;
int g_failures = 0;

void save(Picture const& picture, char const* name)
{
    std::string path = g_folder + "/" + name + ".png";
    if (!picture.save(path)) {
        std::fprintf(stderr, "vhf-menu-art: cannot write %s\n", path.c_str());
        ++g_failures;
    }
}

// A white rounded rectangle of exactly w x h pixels (tinted by the scene).
void roundRect(char const* name, int w, int h, float radius, float outline = 0)
{
    Picture p(w, h);
    V2 c { w * 0.5f, h * 0.5f };
    if (outline > 0)
        p.fill(subtract(box(c, { w * 0.5f - 0.5f, h * 0.5f - 0.5f }, radius), box(c, { w * 0.5f - outline, h * 0.5f - outline }, std::max(radius - outline, 0.0f))), kWhite);
    else
        p.fill(box(c, { w * 0.5f - 0.5f, h * 0.5f - 0.5f }, radius), kWhite);
    save(p, name);
}

// A soft shadow around a rounded rectangle of w x h, the picture `margin` larger on each side.
void shadow(char const* name, int w, int h, float radius, int margin)
{
    Picture p(w + 2 * margin, h + 2 * margin);
    V2 c { p.w() * 0.5f, p.h() * 0.5f + margin * 0.25f };
    auto shape = box(c, { w * 0.5f, h * 0.5f }, radius);
    p.shade([&](V2 at) {
        float d = shape(at);
        float a = std::clamp(1.0f - (d + 4.0f) / static_cast<float>(margin), 0.0f, 1.0f);
        return Rgba { 0, 0, 0, 0.45f * a * a };
    });
    save(p, name);
}

// A band with the top corners rounded: the coloured head of a mode card.
void cardHead(char const* name, int w, int h, float radius)
{
    Picture p(w, h);
    auto rounded = box({ w * 0.5f, h * 0.5f + radius }, { w * 0.5f - 0.5f, h * 0.5f + radius - 0.5f }, radius);
    p.fill(intersect(rounded, box({ w * 0.5f, h * 0.5f }, { w * 0.5f, h * 0.5f }, 0)), kWhite);
    save(p, name);
}

// Icons: white strokes on a 96 x 96 picture.
void iconBook()
{
    Picture p(96, 96);
    auto left = polygon({ { 12, 26 }, { 46, 32 }, { 46, 78 }, { 12, 72 } });
    auto right = polygon({ { 50, 32 }, { 84, 26 }, { 84, 72 }, { 50, 78 } });
    p.fill(left, kWhite);
    p.fill(right, kWhite);
    // Lines of text on the pages.
    for (int i = 0; i < 3; ++i) {
        float y = 42.0f + i * 10.0f;
        p.fill(capsule({ 19, y - 2 }, { 39, y + 1 }, 1.6f), hex(0x2E6F9E));
        p.fill(capsule({ 57, y + 1 }, { 77, y - 2 }, 1.6f), hex(0x2E6F9E));
    }
    p.fill(capsule({ 48, 30 }, { 48, 80 }, 2.2f), kWhite);
    save(p, "IconLearn");
}

void iconQuiz()
{
    Picture p(96, 96);
    p.fill(ring({ 48, 48 }, 38, 6), kWhite);
    // The question mark: a hook, its stem and its dot.
    p.fill(arc({ 48, 38 }, 13, 8, -kPi * 0.5f, kPi * 1.0f), kWhite);
    p.fill(capsule({ 48, 51 }, { 48, 58 }, 4), kWhite);
    p.fill(circle({ 48, 70 }, 5), kWhite);
    save(p, "IconQuiz");
}

void iconWheel()
{
    Picture p(96, 96);
    V2 c { 48, 48 };
    p.fill(ring(c, 27, 7), kWhite);
    p.fill(circle(c, 9), kWhite);
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        V2 dir { std::cos(a), std::sin(a) };
        p.fill(capsule(c + dir * 8.0f, c + dir * 38.0f, 3.2f), kWhite);
        p.fill(circle(c + dir * 41.0f, 5.5f), kWhite);
    }
    save(p, "IconSimulation");
}

void iconGear()
{
    Picture p(96, 96);
    V2 c { 48, 48 };
    Sdf gear = circle(c, 26);
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        V2 dir { std::cos(a), std::sin(a) };
        gear = unite(gear, capsule(c + dir * 20.0f, c + dir * 33.0f, 7.0f));
    }
    p.fill(subtract(gear, circle(c, 11)), kWhite);
    save(p, "IconGear");
}

void iconGlobe()
{
    Picture p(96, 96);
    V2 c { 48, 48 };
    p.fill(ring(c, 34, 6), kWhite);
    auto inside = circle(c, 33);
    // Meridian and parallels.
    p.fill([=](V2 at) {
        V2 d = at - c;
        float e = len({ d.x / 0.45f, d.y }) - 34.0f;
        return std::abs(e * 0.45f) - 2.6f;
    },
        kWhite);
    p.fill(intersect(capsule({ 10, 48 }, { 86, 48 }, 2.8f), inside), kWhite);
    p.fill(intersect(capsule({ 18, 32 }, { 78, 32 }, 2.6f), inside), kWhite);
    p.fill(intersect(capsule({ 18, 64 }, { 78, 64 }, 2.6f), inside), kWhite);
    p.fill(capsule({ 48, 14 }, { 48, 82 }, 2.8f), kWhite);
    save(p, "IconGlobe");
}

void iconInfo()
{
    Picture p(96, 96);
    p.fill(ring({ 48, 48 }, 36, 6), kWhite);
    p.fill(circle({ 48, 29 }, 5.5f), kWhite);
    p.fill(capsule({ 48, 44 }, { 48, 68 }, 5), kWhite);
    save(p, "IconInfo");
}

void iconPower()
{
    Picture p(96, 96);
    p.fill(arc({ 48, 52 }, 30, 7, kPi * 0.5f + 0.6f, kPi * 2.5f - 0.6f), kWhite);
    p.fill(capsule({ 48, 14 }, { 48, 46 }, 4.5f), kWhite);
    save(p, "IconPower");
}

void iconClose()
{
    Picture p(96, 96);
    p.fill(capsule({ 26, 26 }, { 70, 70 }, 6), kWhite);
    p.fill(capsule({ 70, 26 }, { 26, 70 }, 6), kWhite);
    save(p, "IconClose");
}

void iconCheck()
{
    Picture p(96, 96);
    p.fill(capsule({ 20, 50 }, { 40, 70 }, 7), kWhite);
    p.fill(capsule({ 40, 70 }, { 78, 28 }, 7), kWhite);
    save(p, "IconCheck");
}

void iconSchool()
{
    Picture p(96, 96);
    // A mortarboard: the board, the cap and the tassel.
    p.fill(polygon({ { 48, 18 }, { 90, 38 }, { 48, 58 }, { 6, 38 } }), kWhite);
    p.fill(polygon({ { 24, 46 }, { 72, 46 }, { 72, 70 }, { 48, 80 }, { 24, 70 } }), kWhite);
    p.fill(capsule({ 80, 42 }, { 80, 68 }, 2.5f), kWhite);
    p.fill(circle({ 80, 72 }, 5), kWhite);
    save(p, "IconSchool");
}

void iconStar()
{
    Picture p(96, 96);
    V2 c { 48, 52 };
    // Five triangles from the centre make the star.
    for (int i = 0; i < 5; ++i) {
        float a = -kPi / 2 + i * 2 * kPi / 5;
        V2 tip { c.x + 40 * std::cos(a), c.y + 40 * std::sin(a) };
        float l = a - kPi / 5, r = a + kPi / 5;
        V2 left { c.x + 16 * std::cos(l), c.y + 16 * std::sin(l) };
        V2 right { c.x + 16 * std::cos(r), c.y + 16 * std::sin(r) };
        p.fill(polygon({ c, left, tip, right }), kWhite);
    }
    p.fill(circle(c, 17), kWhite);
    save(p, "IconStar");
}

// A face for the grade screen: `mood` 1 smiles, 0 looks straight on, -1 frowns.
void face(char const* name, int mood)
{
    Picture p(160, 160);
    p.fill(ring({ 80, 80 }, 68, 9), kWhite);
    p.fill(circle({ 57, 62 }, 9), kWhite);
    p.fill(circle({ 103, 62 }, 9), kWhite);
    if (mood == 0) {
        p.fill(capsule({ 54, 108 }, { 106, 108 }, 5), kWhite);
    } else {
        // A piece of a ring: the lower part of one above the mouth, or the upper part of one below.
        V2 centre = mood > 0 ? V2 { 80, 82 } : V2 { 80, 140 };
        Sdf arc = ring(centre, 34, 10);
        p.fill(
            [=](V2 q) {
                float cut = mood > 0 ? (centre.y + 8 - q.y) : (q.y - (centre.y - 22));
                return std::max(arc(q), cut);
            },
            kWhite);
    }
    save(p, name);
}

// The sea and the sky behind the main menu.
void background()
{
    Picture p(1280, 800);
    Rgba top = hex(0x0B2545), horizon = hex(0x1D4E89), sea = hex(0x0E3A66), deep = hex(0x08203B);
    float horizonY = 560;
    p.shade([&](V2 at) {
        auto mix = [](Rgba a, Rgba b, float t) { return Rgba { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1 }; };
        if (at.y < horizonY)
            return mix(top, horizon, std::pow(at.y / horizonY, 1.6f));
        return mix(sea, deep, (at.y - horizonY) / (800 - horizonY));
    });
    // A low sun glow over the horizon, far to the right.
    p.shade([&](V2 at) {
        float d = len(at - V2 { 1040, horizonY });
        float a = std::clamp(1.0f - d / 420.0f, 0.0f, 1.0f);
        return Rgba { 0.98f, 0.78f, 0.48f, 0.22f * a * a };
    });
    // Swell lines on the water, closer together towards the horizon.
    for (int i = 0; i < 9; ++i) {
        float y = horizonY + 14 + std::pow(static_cast<float>(i), 1.45f) * 14.0f;
        float amplitude = 2.0f + i * 0.8f;
        float wave = 90.0f + i * 22.0f;
        float alpha = 0.10f + 0.02f * i;
        p.fill([=](V2 at) { return std::abs(at.y - (y + amplitude * std::sin(at.x / wave * 2 * kPi + i))) - 1.2f; }, Rgba { 0.75f, 0.88f, 1.0f, alpha });
    }
    // Radio waves spreading from a mast on the horizon, faint, behind the title.
    V2 mast { 1170, horizonY - 4 };
    p.fill(capsule(mast, { mast.x, mast.y - 70 }, 2.5f), Rgba { 0.85f, 0.92f, 1.0f, 0.35f });
    p.fill(circle({ mast.x, mast.y - 72 }, 5), Rgba { 1.0f, 0.42f, 0.30f, 0.8f });
    for (int i = 1; i <= 4; ++i) {
        float r = 22.0f * i;
        float a = 0.22f - 0.04f * i;
        p.fill(arc({ mast.x, mast.y - 72 }, r, 3, -0.7f, 0.7f), Rgba { 0.85f, 0.92f, 1.0f, a });
        p.fill(arc({ mast.x, mast.y - 72 }, r, 3, kPi - 0.7f, kPi + 0.7f), Rgba { 0.85f, 0.92f, 1.0f, a });
    }
    // A few stars in the evening sky.
    unsigned seed = 12345;
    for (int i = 0; i < 70; ++i) {
        seed = seed * 1103515245u + 12345u;
        float x = static_cast<float>((seed >> 8) % 1280);
        seed = seed * 1103515245u + 12345u;
        float y = static_cast<float>((seed >> 8) % 380);
        seed = seed * 1103515245u + 12345u;
        float r = 0.6f + static_cast<float>((seed >> 8) % 100) / 100.0f;
        p.fill(circle({ x, y }, r), Rgba { 1, 1, 1, 0.25f + 0.3f * (1.0f - y / 380.0f) });
    }
    save(p, "Background");
}

// The mascot: a handheld VHF set with a face, an antenna and a keypad.
void mascot()
{
    Picture p(240, 300);
    Rgba outline = hex(0x14213D), body = hex(0xF28C28), bodyLight = hex(0xF6A94E), screen = hex(0xCFEAD0), dark = hex(0x1B2A41);
    // Shadow on the ground.
    p.fill([](V2 at) { return len({ (at.x - 120) / 1.0f, (at.y - 288) * 4.0f }) - 70.0f; }, Rgba { 0, 0, 0, 0.25f }, 6.0f);
    // Antenna with its tip.
    p.fill(capsule({ 160, 70 }, { 166, 12 }, 8), outline);
    p.fill(capsule({ 160, 70 }, { 166, 12 }, 5), hex(0x3A4A63));
    p.fill(circle({ 166, 12 }, 9), outline);
    p.fill(circle({ 166, 12 }, 6), hex(0xE63946));
    // Body.
    p.fill(box({ 120, 170 }, { 78, 110 }, 34), outline);
    p.fill(box({ 120, 170 }, { 72, 104 }, 30), body);
    p.fill(box({ 100, 130 }, { 40, 50 }, 24), Rgba { bodyLight.r, bodyLight.g, bodyLight.b, 0.55f });
    // PTT key on the side.
    p.fill(box({ 40, 150 }, { 8, 26 }, 6), outline);
    // Display with the face.
    p.fill(box({ 120, 128 }, { 54, 40 }, 14), outline);
    p.fill(box({ 120, 128 }, { 49, 35 }, 11), screen);
    p.fill(circle({ 100, 122 }, 9), dark);
    p.fill(circle({ 140, 122 }, 9), dark);
    p.fill(circle({ 103, 118 }, 3), kWhite);
    p.fill(circle({ 143, 118 }, 3), kWhite);
    p.fill(arc({ 120, 136 }, 12, 4, -kPi + 0.5f, -0.5f), dark);
    p.fill(circle({ 88, 140 }, 6), Rgba { 0.95f, 0.45f, 0.45f, 0.5f });
    p.fill(circle({ 152, 140 }, 6), Rgba { 0.95f, 0.45f, 0.45f, 0.5f });
    // Keypad: two rows of three keys, and the red distress key.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.fill(box({ 90.0f + col * 30.0f, 196.0f + row * 24.0f }, { 11, 8 }, 4), hex(0x2B3A55));
    p.fill(box({ 120, 250 }, { 26, 9 }, 5), hex(0xD62828));
    // Feet.
    p.fill(box({ 90, 282 }, { 20, 8 }, 7), outline);
    p.fill(box({ 150, 282 }, { 20, 8 }, 7), outline);
    save(p, "Mascot");
}

// The splash emblem: a ring buoy around a mast sending radio waves.
void emblem()
{
    Picture p(280, 280);
    V2 c { 140, 140 };
    Rgba red = hex(0xE63946), white = hex(0xF1FAEE), navy = hex(0x0B2545);
    p.fill(circle(c, 132), white);
    p.fill(ring(c, 104, 40), red);
    for (int i = 0; i < 4; ++i) {
        float a = kPi / 4 + i * kPi / 2;
        V2 dir { std::cos(a), std::sin(a) };
        p.fill(intersect(ring(c, 104, 40), capsule(c + dir * 80.0f, c + dir * 130.0f, 16)), white);
    }
    p.fill(ring(c, 132, 4), navy);
    p.fill(ring(c, 78, 4), navy);
    // The mast and its waves inside the buoy.
    p.fill(capsule({ 140, 184 }, { 140, 104 }, 5), navy);
    p.fill(polygon({ { 132, 176 }, { 148, 176 }, { 158, 190 }, { 122, 190 } }), navy);
    p.fill(circle({ 140, 100 }, 8), red);
    for (int i = 1; i <= 2; ++i) {
        float r = 16.0f * i + 6.0f;
        p.fill(arc({ 140, 100 }, r, 5, kPi * 0.5f - 0.75f + kPi * 1.5f, kPi * 0.5f + 0.75f + kPi * 1.5f), navy);
        p.fill(arc({ 140, 100 }, r, 5, kPi - 0.75f, kPi + 0.75f), navy);
    }
    save(p, "Emblem");
}

// The simulator's overlay: the situations list, help, the view buttons, the panels' tabs and the
// countdown, white on 96 x 96 like the menu's icons.
void iconList()
{
    Picture p(96, 96);
    for (int i = 0; i < 3; ++i) {
        float y = 28.0f + i * 20.0f;
        p.fill(circle({ 20, y }, 6), kWhite);
        p.fill(capsule({ 36, y }, { 80, y }, 5), kWhite);
    }
    save(p, "IconList");
}

void iconHelp()
{
    Picture p(96, 96);
    p.fill(arc({ 48, 34 }, 17, 11, -kPi * 0.5f, kPi * 1.0f), kWhite);
    p.fill(capsule({ 48, 51 }, { 48, 60 }, 5.5f), kWhite);
    p.fill(circle({ 48, 77 }, 7), kWhite);
    save(p, "IconHelp");
}

// A chevron pointing down; the panels' tabs turn it half round.
void iconArrow()
{
    Picture p(96, 96);
    p.fill(capsule({ 22, 36 }, { 48, 62 }, 7), kWhite);
    p.fill(capsule({ 48, 62 }, { 74, 36 }, 7), kWhite);
    save(p, "IconArrow");
}

// The view from the bridge: a bow seen over the windscreen frame.
void iconViewBridge()
{
    Picture p(96, 96);
    p.fill(subtract(box({ 48, 40 }, { 40, 26 }, 8), box({ 48, 40 }, { 33, 19 }, 4)), kWhite);
    p.fill(polygon({ { 48, 50 }, { 70, 86 }, { 26, 86 } }), kWhite);
    p.fill(capsule({ 14, 66 }, { 82, 66 }, 2.5f), kWhite);
    save(p, "IconViewBridge");
}

// The plotter: a screen with a track and a waypoint.
void iconViewPlotter()
{
    Picture p(96, 96);
    p.fill(subtract(box({ 48, 46 }, { 40, 32 }, 8), box({ 48, 46 }, { 33, 25 }, 4)), kWhite);
    p.fill(capsule({ 26, 60 }, { 44, 44 }, 3), kWhite);
    p.fill(capsule({ 44, 44 }, { 58, 52 }, 3), kWhite);
    p.fill(circle({ 66, 36 }, 6), kWhite);
    p.fill(capsule({ 40, 86 }, { 56, 86 }, 4), kWhite);
    save(p, "IconViewPlotter");
}

// The radio: its face with a display and a knob.
void iconViewRadio()
{
    Picture p(96, 96);
    p.fill(subtract(box({ 48, 52 }, { 42, 26 }, 8), box({ 48, 52 }, { 35, 19 }, 4)), kWhite);
    p.fill(box({ 38, 52 }, { 17, 11 }, 2), kWhite);
    p.fill(circle({ 70, 52 }, 8), kWhite);
    p.fill(capsule({ 70, 26 }, { 80, 8 }, 3.2f), kWhite);
    save(p, "IconViewRadio");
}

// The chase view: the yacht seen from astern, with her wake.
void iconViewChase()
{
    Picture p(96, 96);
    p.fill(polygon({ { 22, 44 }, { 74, 44 }, { 66, 64 }, { 30, 64 } }), kWhite);
    p.fill(box({ 48, 36 }, { 14, 8 }, 3), kWhite);
    p.fill(capsule({ 48, 12 }, { 48, 28 }, 2.5f), kWhite);
    p.fill(capsule({ 34, 74 }, { 18, 88 }, 3.5f), kWhite);
    p.fill(capsule({ 62, 74 }, { 78, 88 }, 3.5f), kWhite);
    save(p, "IconViewChase");
}

void iconTimer()
{
    Picture p(96, 96);
    p.fill(ring({ 48, 54 }, 30, 7), kWhite);
    p.fill(box({ 48, 14 }, { 10, 4 }, 2), kWhite);
    p.fill(capsule({ 48, 18 }, { 48, 24 }, 3), kWhite);
    p.fill(capsule({ 48, 54 }, { 48, 36 }, 4), kWhite);
    p.fill(capsule({ 48, 54 }, { 60, 62 }, 4), kWhite);
    save(p, "IconTimer");
}

// The picture of the general tutorial: the simulator's screen in outline, with its numbered parts
// (the page writes the numbers in the rings): the top bar, the navigation panel, the view buttons,
// the wheel, the throttle, the objectives and the countdown.
void tutorialScreen()
{
    Picture p(640, 400);
    Rgba sky = hex(0xA9C8E4), sea = hex(0x1D4E6E), dash = hex(0x1C232B), panel = hex(0x12203A, 0.92f), amber = hex(0xF2B632);
    p.fill(box({ 320, 200 }, { 320, 200 }, 18), hex(0x0B1526));
    p.fill(box({ 320, 110 }, { 312, 102 }, 12), sky);
    p.fill(box({ 320, 200 }, { 312, 40 }, 0), sea);
    p.fill(box({ 320, 110 }, { 312, 14 }, 0), hex(0x2F5233));
    p.fill(box({ 320, 300 }, { 312, 92 }, 12), dash);
    // Top bar.
    p.fill(box({ 320, 26 }, { 300, 16 }, 6), panel);
    p.fill(box({ 320, 46 }, { 22, 6 }, 3), panel);
    // Navigation panel with the view buttons.
    p.fill(box({ 70, 120 }, { 56, 58 }, 6), panel);
    for (int i = 0; i < 4; ++i)
        p.fill(box({ 42.0f + (i % 2) * 56.0f, 146.0f + (i / 2) * 20.0f }, { 24, 8 }, 3), hex(0x2B4C70));
    for (int i = 0; i < 4; ++i)
        p.fill(capsule({ 26, 76.0f + i * 12.0f }, { 110, 76.0f + i * 12.0f }, 2), hex(0x9FB3C8, 0.7f));
    // Objectives and countdown on the right.
    p.fill(box({ 560, 112 }, { 70, 50 }, 6), panel);
    p.fill(box({ 556, 80 }, { 56, 5 }, 2), hex(0x0B1526));
    p.fill(box({ 536, 80 }, { 36, 3 }, 1), hex(0x00FF00));
    for (int i = 0; i < 3; ++i)
        p.fill(capsule({ 504, 102.0f + i * 16.0f }, { 610, 102.0f + i * 16.0f }, 2.5f), i == 0 ? hex(0x2ECC71) : hex(0xE8EEF5, 0.8f));
    // Wheel on the left, throttle on the right.
    p.fill(ring({ 70, 290 }, 40, 8), hex(0xC8A06A));
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        p.fill(capsule({ 70, 290 }, { 70 + 46 * std::cos(a), 290 + 46 * std::sin(a) }, 3), hex(0xC8A06A));
    }
    p.fill(box({ 590, 290 }, { 26, 62 }, 6), panel);
    p.fill(box({ 590, 290 }, { 14, 7 }, 2), hex(0xC0392B));
    // The radio and the plotter on the dashboard.
    p.fill(box({ 250, 300 }, { 76, 34 }, 6), hex(0x2A3038));
    p.fill(box({ 232, 300 }, { 36, 20 }, 3), hex(0x6E7D52));
    p.fill(box({ 420, 296 }, { 58, 40 }, 6), hex(0x0A0F14));
    // Amber rings where the numbers go.
    V2 spots[] = { { 180, 26 }, { 132, 70 }, { 146, 156 }, { 118, 250 }, { 552, 250 }, { 494, 150 }, { 612, 80 } };
    for (V2 at : spots) {
        p.fill(circle(at, 15), amber);
        p.fill(circle(at, 11), hex(0x0E1A2B));
    }
    std::string folder = g_folder;
    // The help's picture lives in a folder of its own, one copy per language.
    g_folder = g_tutorialFolder;
    save(p, "Tuto02_EN");
    save(p, "Tuto02_ES");
    g_folder = folder;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vhf-menu-art MENU_FOLDER TUTORIAL_FOLDER\n");
        return 2;
    }
    g_folder = argv[1];
    g_tutorialFolder = argv[2];
    background();
    mascot();
    emblem();
    iconBook();
    iconQuiz();
    iconWheel();
    iconGear();
    iconGlobe();
    iconInfo();
    iconPower();
    iconClose();
    iconCheck();
    iconSchool();
    iconStar();
    face("FaceHappy", 1);
    face("FaceNormal", 0);
    face("FaceBad", -1);
    iconList();
    iconHelp();
    iconArrow();
    iconViewBridge();
    iconViewPlotter();
    iconViewRadio();
    iconViewChase();
    iconTimer();
    tutorialScreen();
    roundRect("Card", 300, 440, 24);
    shadow("CardShadow", 300, 440, 24, 22);
    cardHead("CardHead", 300, 150, 24);
    roundRect("Pill", 220, 56, 28);
    roundRect("PillWide", 300, 60, 30);
    roundRect("PillShort", 160, 56, 28);
    roundRect("PillOutline", 236, 76, 38, 5);
    roundRect("Circle", 64, 64, 32);
    roundRect("Disc", 112, 112, 56);
    roundRect("Dialog", 560, 380, 24);
    roundRect("DialogLarge", 680, 440, 26);
    shadow("DialogShadow", 560, 380, 24, 26);
    shadow("DialogLargeShadow", 680, 440, 26, 26);
    roundRect("Field", 420, 52, 12);
    return g_failures == 0 ? 0 : 1;
}
