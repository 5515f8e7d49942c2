#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// A picture for UI images and textures: straight RGBA, 8 bits a channel, rows from the top.
// The renderer uploads it; the engine only holds the pixels.
class Sprite {
public:
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    // Decodes a PNG (or another format stb_image reads); throws ResourceError naming `name`.
    static std::shared_ptr<Sprite> decode(std::string name, std::span<std::uint8_t const> bytes);

    std::string const& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // width × height × 4 bytes.
    std::vector<std::uint8_t> const& pixels() const { return m_rgba; }

private:
    std::string m_name;
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_rgba;
};

}
