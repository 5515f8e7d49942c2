#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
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
        // What was last drawn into it, as the drawer reckons it; 0 when its picture is unknown
        // (just made or resized), so that it is drawn afresh.
        std::uint64_t contentKey { 0 };
    };

    TextureCache();
    ~TextureCache();
    TextureCache(TextureCache const&) = delete;
    TextureCache& operator=(TextureCache const&) = delete;

    // The texture for a resource path or a render target's name; 0 when there is none. A
    // material's texture (seen in the 3D pass at a slant) takes mipmaps and anisotropic filtering.
    GLuint texture(std::string const& name, bool material = false);
    // What the UI pass needs of a named picture, found at once (loaded on first use as with
    // texture()): the texture, its full size, the first level sampled (-1 for a render target
    // or none), whether it is wholly opaque and its largest opaque rectangle (see below).
    struct Facts {
        GLuint texture { 0 };
        glm::ivec2 size { 0 };
        int baseLevel { -1 };
        bool opaque { false };
        glm::ivec4 core { 0 };
    };
    Facts facts(std::string const& name);
    // The pixel size of a named texture as loaded (the full size, whatever level is sampled);
    // zero when there is none.
    glm::ivec2 size(std::string const& name) const;
    // True when the named sprite is loaded and has no pixel that lets anything through.
    bool isOpaque(std::string const& name) const;
    // The largest rectangle of the named sprite whose texels are all opaque, in texels from its
    // bottom-left corner: left, bottom, right, top (right and top exclusive). Empty (all zero)
    // when it has none or is not loaded.
    glm::ivec4 opaqueCore(std::string const& name) const;
    // True when `texture` is the picture of a render target (it may change every frame).
    bool isRenderTargetTexture(GLuint texture) const;
    // The contentKey of the render target whose picture is `texture`; 0 when there is none or
    // its picture is unknown.
    std::uint64_t renderTargetKey(GLuint texture) const;
    // Counts the changes to sprite textures (uploads, quality), for pictures drawn with them.
    std::uint64_t revision() const { return m_revision; }
    // A 1×1 white texture, for untextured draws.
    GLuint white() const { return m_white; }
    // Uploads (or replaces) a texture from RGBA8 pixels, top row first, under `name`.
    GLuint put(std::string const& name, int width, int height, unsigned char const* rgba);

    // Applies the graphics quality to every material texture, now and on later loads:
    // `textureLimit` mip levels are skipped (each halves the picture; the smallest level is kept),
    // and they filter with `anisotropy` (1 off; clamped to what the driver offers, nothing at all
    // without the extension). Sprites drawn only by the UI, render targets and the font atlas keep
    // full size.
    void applyQuality(int textureLimit, float anisotropy);
    // The mip level a named texture is sampled from; -1 when there is none (tests).
    int baseLevel(std::string const& name) const;
    // The largest anisotropy the driver offers; 0 without the extension.
    float maxAnisotropy() const { return m_maxAnisotropy; }

    // The render target of that name at that size, made or resized as needed. A canvas's target
    // takes no depth buffer (flat drawing fills faster without one); a camera's has one.
    enum class Depth { Without,
        With };
    RenderTarget& renderTarget(std::string const& name, glm::ivec2 size, Depth depth = Depth::With);
    bool isRenderTarget(std::string const& name) const { return m_targets.count(name) > 0; }
    // Gives a render target's memory back; asking for it again makes it afresh.
    void releaseRenderTarget(std::string const& name);

private:
    struct Entry {
        GLuint texture { 0 };
        glm::ivec2 size { 0 };
        int baseLevel { 0 };
        bool material { false };
        bool opaque { false };
        glm::ivec4 core { 0 };
        bool mipmapped { false };
    };
    void applyTo(Entry& entry);
    void useAsMaterial(Entry& entry);
    std::map<std::string, Entry> m_textures;
    std::map<std::string, RenderTarget> m_targets;
    GLuint m_white { 0 };
    int m_textureLimit { 0 };
    float m_anisotropy { 1.0f };
    float m_maxAnisotropy { 0.0f };
    std::uint64_t m_revision { 0 };
};

}
