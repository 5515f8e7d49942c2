#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <map>
#include <string>

namespace Desktop {

// The GL textures the renderer draws with, by name: sprites of the engine's resources (loaded
// on first use, bottom row at v = 0) and the render targets of cameras that draw into a texture
// (the plotter's chart). A name that cannot be loaded is reported once and then draws as white.
class TextureCache {
public:
    struct RenderTarget {
        GLuint framebuffer { 0 };
        GLuint color { 0 };
        GLuint depth { 0 };
        glm::ivec2 size { 0 };
    };

    TextureCache();
    ~TextureCache();
    TextureCache(TextureCache const&) = delete;
    TextureCache& operator=(TextureCache const&) = delete;

    // The texture for a resource path or a render target's name; 0 when there is none.
    GLuint texture(std::string const& name);
    // The pixel size of a named texture; zero when there is none.
    glm::ivec2 size(std::string const& name) const;
    // A 1×1 white texture, for untextured draws.
    GLuint white() const { return m_white; }
    // Uploads (or replaces) a texture from RGBA8 pixels, top row first, under `name`.
    GLuint put(std::string const& name, int width, int height, unsigned char const* rgba);

    // The render target of that name at that size, made or resized as needed.
    RenderTarget& renderTarget(std::string const& name, glm::ivec2 size);
    bool isRenderTarget(std::string const& name) const { return m_targets.count(name) > 0; }

private:
    struct Entry {
        GLuint texture { 0 };
        glm::ivec2 size { 0 };
    };
    std::map<std::string, Entry> m_textures;
    std::map<std::string, RenderTarget> m_targets;
    GLuint m_white { 0 };
};

}
