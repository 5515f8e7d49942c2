/*
 * Decodes an image held in memory into a Sprite that owns its RGBA pixels, with stb_image's buffer
 * copied and freed before decode() returns.
 */
#include "engine/resources/Sprite.h"

#include "engine/resources/ResourceError.h"

#include <cassert>
#include <climits>
#include <stb_image.h>

namespace Engine {

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : m_name(std::move(name))
    , m_width(width)
    , m_height(height)
    , m_rgba(std::move(rgba))
{
    // The cast comes first so that the product is computed in size_t, not int; a 2 by 2 sprite
    // needs 16 bytes.
    assert(width > 0 && height > 0 && m_rgba.size() == static_cast<std::size_t>(width) * height * 4 && "sprite pixels match its size");
}

std::shared_ptr<Sprite> Sprite::decode(std::string name, std::span<std::uint8_t const> bytes)
{
    // stb_image takes the length as an int, so a larger size could not be passed on.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw ResourceError(name, "not an image");
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 forces RGBA output; `channels` receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels)
        throw ResourceError(name, std::string("cannot decode image: ") + stbi_failure_reason());
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return std::make_shared<Sprite>(std::move(name), width, height, std::move(rgba));
}

}
