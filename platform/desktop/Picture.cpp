/*
 * Looks up single pixels of a picture and writes it out as a PNG, both taking rgba as rows of
 * width × 4 bytes without padding.
 */
#include "platform/desktop/Picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace Desktop {

glm::u8vec4 Picture::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return glm::u8vec4(0);
    // In a picture 10 wide, (3, 2) starts at byte (2 × 10 + 3) × 4 = 92.
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return { rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3] };
}

void Picture::savePng(std::filesystem::path const& file) const
{
    if (width <= 0 || height <= 0)
        throw std::runtime_error("screenshot " + file.string() + ": nothing drawn yet");
    if (file.has_parent_path()) {
        // Not checked: a folder that cannot be made shows up as the failed write below.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("screenshot " + file.string() + ": cannot write the file");
}

}
