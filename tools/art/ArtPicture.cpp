/*
 * Paints into a grid of float colours and writes it out as an 8-bit PNG. Filling and shading both
 * blend through over() onto what earlier calls left, so later calls land on top, while set()
 * replaces pixels outright. Shapes and colour functions are sampled at pixel centres, hence the
 * added 0.5.
 */
#include "tools/art/ArtPicture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace Art {

Rgba hex(unsigned rgb, float a)
{
    return { static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
        static_cast<float>(rgb & 0xFF) / 255.0f, a };
}

Picture::Picture(int w, int h, Rgba fill)
    : m_w(w)
    , m_h(h)
    , m_px(static_cast<std::size_t>(w * h), fill)
{
}

void Picture::fill(Distance const& shape, Rgba color, float soft)
{
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Coverage is one half on the outline and runs from 1 to 0 across `soft` pixels
            // centred on it: with `soft` 1, d = 0.25 gives 0.25. `soft` must be above zero.
            float coverage = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (coverage > 0)
                over(x, y, color, coverage);
        }
}

void Picture::set(std::function<Rgba(float, float)> const& f)
{
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
            at(x, y) = f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

void Picture::shade(std::function<Rgba(float, float)> const& f)
{
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
            over(x, y, f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 1.0f);
}

bool Picture::save(std::string const& path) const
{
    std::vector<unsigned char> bytes(m_px.size() * 4);
    // Clamping first keeps colours outside 0 to 1 from wrapping in the byte; 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i < m_px.size(); ++i) {
        bytes[i * 4 + 0] = byte(m_px[i].r);
        bytes[i * 4 + 1] = byte(m_px[i].g);
        bytes[i * 4 + 2] = byte(m_px[i].b);
        bytes[i * 4 + 3] = byte(m_px[i].a);
    }
    return stbi_write_png(path.c_str(), m_w, m_h, 4, bytes.data(), m_w * 4) != 0;
}

void Picture::over(int x, int y, Rgba c, float coverage)
{
    Rgba& d = at(x, y);
    float a = c.a * coverage;
    float outA = a + d.a * (1 - a);
    // With both layers clear, the divisions below would be 0/0.
    if (outA <= 0) {
        d = { 0, 0, 0, 0 };
        return;
    }
    // Alpha is straight, so each colour is weighted by its alpha and divided by the combined one:
    // half-covering white over a clear pixel stays pure white at alpha 0.5, and over opaque black
    // gives 0.5 grey.
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

}
