#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Art {

// A colour with straight (not premultiplied) alpha, each part 0 to 1.
struct Rgba {
    float r, g, b, a;
};

// 0xRRGGBB as a colour.
Rgba hex(unsigned rgb, float a = 1.0f);

// The picture the content builders draw into, from shapes given by their signed distance in pixels
// (negative inside): each shape is painted over what is there with its edge anti-aliased.
class Picture {
public:
    using Distance = std::function<float(float x, float y)>;

    Picture(int w, int h, Rgba fill = { 0, 0, 0, 0 });
    int w() const { return m_w; }
    int h() const { return m_h; }

    // Paints `color` over the shape, its edge softened over `soft` pixels.
    void fill(Distance const& shape, Rgba color, float soft = 1.0f);
    // Sets every pixel to a function of its centre.
    void set(std::function<Rgba(float x, float y)> const& f);
    // Paints a function of each pixel's centre over what is there (gradients).
    void shade(std::function<Rgba(float x, float y)> const& f);
    // Writes the picture as an RGBA PNG; false when it cannot.
    bool save(std::string const& path) const;

private:
    Rgba& at(int x, int y) { return m_px[static_cast<std::size_t>(y * m_w + x)]; }
    void over(int x, int y, Rgba c, float coverage);

    int m_w, m_h;
    std::vector<Rgba> m_px;
};

}
