#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <vector>

namespace Desktop {

// A picture read back from the screen: RGBA8, top row first.
struct Picture {
    int width { 0 };
    int height { 0 };
    std::vector<unsigned char> rgba;

    // The pixel at (x, y) from the top-left; transparent black outside the picture.
    glm::u8vec4 at(int x, int y) const;
    // Writes a PNG; throws std::runtime_error naming the file when it cannot.
    void savePng(std::filesystem::path const& file) const;
};

}
