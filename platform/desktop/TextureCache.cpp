#include "platform/desktop/TextureCache.h"

#include "platform/desktop/GLHelpers.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

#include <algorithm>
#include <vector>

namespace Desktop {

namespace {

    // The largest all-opaque rectangle of an RGBA picture (top row first), as left, top, right,
    // bottom with right and bottom exclusive: for each row, the run of opaque texels above each
    // column makes a histogram whose largest rectangle a stack finds in one sweep.
    glm::ivec4 largestOpaqueRectangle(int width, int height, unsigned char const* rgba)
    {
        std::vector<int> run(static_cast<std::size_t>(width) + 1, 0);
        std::vector<int> stack;
        glm::ivec4 best(0);
        long long bestArea = 0;
        for (int y = 0; y < height; ++y) {
            unsigned char const* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
            for (int x = 0; x < width; ++x)
                run[static_cast<std::size_t>(x)] = row[x * 4 + 3] == 255 ? run[static_cast<std::size_t>(x)] + 1 : 0;
            stack.clear();
            // The sentinel column of height 0 at `width` empties the stack at the end of the row.
            for (int x = 0; x <= width; ++x) {
                int h = run[static_cast<std::size_t>(x)];
                while (!stack.empty() && run[static_cast<std::size_t>(stack.back())] >= h) {
                    int top = run[static_cast<std::size_t>(stack.back())];
                    stack.pop_back();
                    int left = stack.empty() ? 0 : stack.back() + 1;
                    long long area = static_cast<long long>(top) * (x - left);
                    if (area > bestArea) {
                        bestArea = area;
                        best = { left, y + 1 - top, x, y + 1 };
                    }
                }
                stack.push_back(x);
            }
        }
        return best;
    }

}

TextureCache::TextureCache()
{
    unsigned char white[4] = { 255, 255, 255, 255 };
    m_white = uploadTexture(1, 1, white);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") || epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        GLfloat most = 0.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        m_maxAnisotropy = std::max(most, 1.0f);
    }
}

TextureCache::~TextureCache()
{
    for (auto& [name, entry] : m_textures)
        if (entry.texture)
            glDeleteTextures(1, &entry.texture);
    for (auto& [name, target] : m_targets) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
    }
    glDeleteTextures(1, &m_white);
}

void TextureCache::releaseRenderTarget(std::string const& name)
{
    auto it = m_targets.find(name);
    if (it == m_targets.end())
        return;
    glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteTextures(1, &it->second.color);
    glDeleteRenderbuffers(1, &it->second.depth);
    m_targets.erase(it);
}

GLuint TextureCache::put(std::string const& name, int width, int height, unsigned char const* rgba)
{
    auto it = m_textures.find(name);
    if (it != m_textures.end() && it->second.texture)
        glDeleteTextures(1, &it->second.texture);
    bool material = it != m_textures.end() && it->second.material;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A row at a time, bottom row first: the picture goes up the way textures keep it without a
    // flipped copy of the whole (four megabytes for the menu's backdrop).
    auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba + static_cast<std::size_t>(height - 1 - y) * rowBytes);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    auto& entry = m_textures[name];
    entry = Entry { texture, { width, height } };
    // What lets nothing through is found once here: the UI draws such parts without blending and
    // leaves out what they hide.
    glm::ivec4 core = largestOpaqueRectangle(width, height, rgba);
    entry.opaque = core == glm::ivec4(0, 0, width, height);
    // Textures keep their bottom row at v = 0.
    entry.core = core.z > core.x ? glm::ivec4(core.x, height - core.w, core.z, height - core.y) : glm::ivec4(0);
    ++m_revision;
    applyTo(entry);
    if (material)
        useAsMaterial(entry);
    return texture;
}

GLuint TextureCache::texture(std::string const& name, bool material)
{
    if (name.empty())
        return 0;
    if (auto target = m_targets.find(name); target != m_targets.end())
        return target->second.color;
    if (auto it = m_textures.find(name); it != m_textures.end()) {
        if (material && it->second.texture && !it->second.material)
            useAsMaterial(it->second);
        return it->second.texture;
    }
    try {
        auto sprite = Engine::Resources::loadSprite(name);
        GLuint texture = put(name, sprite->width(), sprite->height(), sprite->pixels().data());
        // The picture is on the card now; a copy of its pixels would only take up memory.
        Engine::Resources::releaseSprite(name);
        if (material)
            useAsMaterial(m_textures[name]);
        return texture;
    } catch (Engine::ResourceError const& e) {
        Engine::Log::warning(std::string("texture: ") + e.what());
    }
    // Remember failures too, so a missing picture is reported once rather than every frame.
    m_textures[name] = Entry {};
    return 0;
}

TextureCache::Facts TextureCache::facts(std::string const& name)
{
    Facts f;
    f.texture = texture(name);
    if (!f.texture)
        return f;
    if (auto target = m_targets.find(name); target != m_targets.end()) {
        f.size = target->second.size;
        return f;
    }
    if (auto it = m_textures.find(name); it != m_textures.end()) {
        f.size = it->second.size;
        f.baseLevel = it->second.baseLevel;
        f.opaque = it->second.opaque;
        f.core = it->second.core;
    }
    return f;
}

bool TextureCache::isOpaque(std::string const& name) const
{
    auto it = m_textures.find(name);
    return it != m_textures.end() && it->second.texture && it->second.opaque;
}

glm::ivec4 TextureCache::opaqueCore(std::string const& name) const
{
    auto it = m_textures.find(name);
    return it != m_textures.end() && it->second.texture ? it->second.core : glm::ivec4(0);
}

bool TextureCache::isRenderTargetTexture(GLuint texture) const
{
    for (auto const& [name, target] : m_targets)
        if (target.color == texture)
            return true;
    return false;
}

std::uint64_t TextureCache::renderTargetKey(GLuint texture) const
{
    for (auto const& [name, target] : m_targets)
        if (target.color == texture)
            return target.contentKey;
    return 0;
}

void TextureCache::applyQuality(int textureLimit, float anisotropy)
{
    ++m_revision;
    m_textureLimit = std::max(textureLimit, 0);
    m_anisotropy = std::max(anisotropy, 1.0f);
    for (auto& [name, entry] : m_textures)
        if (entry.texture)
            applyTo(entry);
}

void TextureCache::applyTo(Entry& entry)
{
    // The smallest level of the chain is 1 pixel along the longer side; a limit beyond it keeps that.
    int longest = std::max({ entry.size.x, entry.size.y, 1 });
    int lastLevel = 0;
    while ((longest >> (lastLevel + 1)) > 0)
        ++lastLevel;
    // Only what the 3D pass draws skips levels: the UI's sprites (the radio's keys, the
    // plotter's face, every menu) are drawn near their own size, where a halved picture blurs
    // their captions, and they cost no more at full size.
    entry.baseLevel = entry.material ? std::min(m_textureLimit, lastLevel) : 0;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // The smaller levels are made the first time something samples them (a material seen at a
    // slant, a quality that skips the largest): a picture drawn at its size has no use for the
    // third more memory they take.
    if ((entry.material || entry.baseLevel > 0) && !entry.mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
        entry.mipmapped = true;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, entry.baseLevel);
    if (entry.material && m_maxAnisotropy > 0.0f)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(m_anisotropy, m_maxAnisotropy));
}

void TextureCache::useAsMaterial(Entry& entry)
{
    entry.material = true;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    int before = entry.baseLevel;
    applyTo(entry);
    // A sprite the UI showed too is now sampled a level down there as well.
    if (entry.baseLevel != before)
        ++m_revision;
}

int TextureCache::baseLevel(std::string const& name) const
{
    auto it = m_textures.find(name);
    return it == m_textures.end() || !it->second.texture ? -1 : it->second.baseLevel;
}

glm::ivec2 TextureCache::size(std::string const& name) const
{
    if (auto target = m_targets.find(name); target != m_targets.end())
        return target->second.size;
    auto it = m_textures.find(name);
    return it == m_textures.end() ? glm::ivec2(0) : it->second.size;
}

TextureCache::RenderTarget& TextureCache::renderTarget(std::string const& name, glm::ivec2 size, Depth depth)
{
    size = glm::max(size, glm::ivec2(1));
    auto& target = m_targets[name];
    bool wantsDepth = depth == Depth::With;
    if (target.framebuffer && target.size == size && (target.depth || !wantsDepth))
        return target;
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.color);
    }
    if (wantsDepth && !target.depth)
        glGenRenderbuffers(1, &target.depth);
    target.size = size;
    target.contentKey = 0;
    glBindTexture(GL_TEXTURE_2D, target.color);
    // A canvas's target is kept in the window's byte order (blue-green-red given, no size asked
    // for): the software renderer's fast path for flat drawing draws only into that order.
    // Cameras' targets, which have a depth buffer, stay red-green-blue: drawn in the other
    // order with one, their pictures did not show.
    if (target.depth)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (target.depth) {
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Engine::Log::error("render target " + name + ": framebuffer incomplete");
    else {
        // Clear until first drawn, not whatever the memory held.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target;
}

}
