#include "platform/desktop/UIRenderer.h"

#include "platform/desktop/TextureCache.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Desktop {

namespace {

    unsigned toColor(glm::vec4 c)
    {
        auto channel = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    }

    ImVec2 im(glm::vec2 v) { return ImVec2(v.x, v.y); }

    // Draw-list callbacks, run by the OpenGL back end between the commands around them.
    void blendingOff(ImDrawList const*, ImDrawCmd const*) { glDisable(GL_BLEND); }
    void blendingOn(ImDrawList const*, ImDrawCmd const*) { glEnable(GL_BLEND); }

    // An opaque colour over a rectangle, filled by a clear within it (and its clip): the software
    // renderer writes cleared pixels several times faster than it shades a quad's.
    void fill(ImDrawList const*, ImDrawCmd const* cmd)
    {
        auto const& f = *static_cast<UIRenderer::Fill const*>(cmd->UserCallbackData);
        // The pixels whose centres the rectangle holds, as a quad would cover them.
        float left = std::floor(std::max(f.bounds.x, cmd->ClipRect.x) + 0.5f);
        float top = std::floor(std::max(f.bounds.y, cmd->ClipRect.y) + 0.5f);
        float right = std::floor(std::min(f.bounds.z, cmd->ClipRect.z) + 0.5f);
        float bottom = std::floor(std::min(f.bounds.w, cmd->ClipRect.w) + 0.5f);
        if (right <= left || bottom <= top)
            return;
        // The back end sets its own scissor before each of its draws.
        glScissor(static_cast<GLint>(left), static_cast<GLint>(f.targetHeight - bottom), static_cast<GLsizei>(right - left), static_cast<GLsizei>(bottom - top));
        glClearColor(f.color.r, f.color.g, f.color.b, f.color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The bounds (left, top, right, bottom) of a quad whose sides run along the target's.
    std::optional<glm::vec4> rectangleOf(ImVec2 const* p)
    {
        constexpr float kTolerance = 0.01f;
        glm::vec4 b(p[0].x, p[0].y, p[0].x, p[0].y);
        for (int i = 1; i < 4; ++i)
            b = glm::vec4(std::min(b.x, p[i].x), std::min(b.y, p[i].y), std::max(b.z, p[i].x), std::max(b.w, p[i].y));
        for (int i = 0; i < 4; ++i) {
            bool onSide = std::abs(p[i].x - b.x) < kTolerance || std::abs(p[i].x - b.z) < kTolerance;
            bool onEdge = std::abs(p[i].y - b.y) < kTolerance || std::abs(p[i].y - b.w) < kTolerance;
            if (!onSide || !onEdge)
                return std::nullopt;
        }
        return b;
    }

    float quadArea(ImVec2 const* p)
    {
        float twice = 0.0f;
        for (int i = 0; i < 4; ++i) {
            ImVec2 a = p[i], b = p[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) * 0.5f;
    }

    bool isRootCanvas(Engine::Canvas const& canvas)
    {
        for (auto* o = canvas.gameObject().parent(); o; o = o->parent())
            if (o->getComponent<Engine::Canvas>())
                return false;
        return true;
    }

}

UIRenderer::UIRenderer(FontLibrary& fonts, TextureCache& textures)
    : m_fonts(fonts)
    , m_textures(textures)
    , m_text(fonts)
{
}

glm::vec2 UIRenderer::toWindow(Engine::Canvas const& canvas, glm::vec2 canvasPoint) const
{
    glm::vec2 screen = canvas.canvasToScreen(canvasPoint);
    return { screen.x, m_screen.y - screen.y };
}

void UIRenderer::begin()
{
    m_fills.clear();
    m_blending = true;
    m_painted = false;
    m_backdrop.reset();
}

void UIRenderer::end(ImDrawList& list) { setBlending(list, true); }

void UIRenderer::setBlending(ImDrawList& list, bool on)
{
    if (on == m_blending)
        return;
    list.AddCallback(on ? blendingOn : blendingOff, nullptr);
    m_blending = on;
}

void UIRenderer::draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize)
{
    m_stats = {};
    begin();
    std::vector<Engine::Canvas*> canvases;
    for (Engine::Canvas* canvas : runtime.findObjectsOfType<Engine::Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->drawsToScreen() && isRootCanvas(*canvas))
            canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](auto const* a, auto const* b) { return a->sortingOrder < b->sortingOrder; });
    for (Engine::Canvas* canvas : canvases)
        paintCanvas(*canvas, list, screenSize);
    end(list);
}

std::vector<Engine::Canvas*> UIRenderer::targetCanvases(Engine::Runtime& runtime) const
{
    std::vector<Engine::Canvas*> canvases;
    for (Engine::Canvas* canvas : runtime.findObjectsOfType<Engine::Canvas>())
        if (canvas->isActiveAndEnabled() && !canvas->drawsToScreen())
            canvases.push_back(canvas);
    return canvases;
}

void UIRenderer::drawCanvas(Engine::Canvas& canvas, ImDrawList& list, glm::ivec2 targetSize)
{
    begin();
    paintCanvas(canvas, list, targetSize);
    end(list);
}

void UIRenderer::paintCanvas(Engine::Canvas& canvas, ImDrawList& list, glm::ivec2 targetSize)
{
    m_screen = glm::vec2(targetSize);
    m_fullClip = { 0.0f, 0.0f, m_screen.x, m_screen.y };
    ++m_stats.canvases;
    drawTree(canvas.gameObject(), canvas, list);
}

void UIRenderer::pushClip(Engine::GameObject const& object, Engine::Canvas const& canvas, ImDrawList& list)
{
    std::optional<Engine::Rect> clip = Engine::clipRectFor(object);
    if (!clip) {
        list.PushClipRect(ImVec2(m_fullClip.x, m_fullClip.y), ImVec2(m_fullClip.z, m_fullClip.w), false);
        return;
    }
    glm::vec2 a = toWindow(canvas, clip->min());
    glm::vec2 b = toWindow(canvas, clip->max());
    list.PushClipRect(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)), ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), false);
}

bool UIRenderer::coversTarget(glm::vec4 bounds, Engine::GameObject const& object, Engine::Canvas const& canvas) const
{
    if (bounds.x > 0.0f || bounds.y > 0.0f || bounds.z < m_screen.x || bounds.w < m_screen.y)
        return false;
    std::optional<Engine::Rect> clip = Engine::clipRectFor(object);
    if (!clip)
        return true;
    glm::vec2 a = toWindow(canvas, clip->min());
    glm::vec2 b = toWindow(canvas, clip->max());
    return std::min(a.x, b.x) <= 0.0f && std::min(a.y, b.y) <= 0.0f && std::max(a.x, b.x) >= m_screen.x && std::max(a.y, b.y) >= m_screen.y;
}

void UIRenderer::drawTree(Engine::GameObject& object, Engine::Canvas const& canvas, ImDrawList& list)
{
    if (!object.activeSelf())
        return;
    for (auto const& component : object.components()) {
        if (!component->enabled() || component->isDestroyed())
            continue;
        if (auto* image = dynamic_cast<Engine::Image const*>(component.get()))
            drawImage(*image, canvas, list);
        else if (auto* text = dynamic_cast<Engine::Text const*>(component.get()))
            drawText(*text, canvas, list);
    }
    for (auto const& child : object.children()) {
        // A canvas inside this one that draws into a texture is painted there, not here.
        if (auto* inner = child->getComponent<Engine::Canvas>(); inner && !inner->drawsToScreen())
            continue;
        drawTree(*child, canvas, list);
    }
}

void UIRenderer::drawImage(Engine::Image const& image, Engine::Canvas const& canvas, ImDrawList& list)
{
    Engine::RectTransform* rt = image.rectTransform();
    if (!rt || image.color.a <= 0.0f)
        return;
    Engine::Rect full = rt->rect();
    Engine::Rect shown = image.visibleLocalRect();
    if (shown.width <= 0.0f || shown.height <= 0.0f)
        return;

    GLuint texture = image.sprite.empty() ? 0 : m_textures.texture(image.sprite);

    // Texture coordinates of the shown part, with v = 0 at the bottom as textures are stored.
    auto uvOf = [&](glm::vec2 local) {
        return glm::vec2(full.width > 0 ? (local.x - full.x) / full.width : 0.0f, full.height > 0 ? (local.y - full.y) / full.height : 0.0f);
    };
    Engine::Rect r = shown;
    glm::ivec2 pictureSize = texture ? m_textures.size(image.sprite) : glm::ivec2(0);
    if (image.preserveAspect && pictureSize.x > 0 && pictureSize.y > 0 && image.type == Engine::Image::Type::Simple) {
        // The picture keeps its proportions, centred in the rectangle.
        float aspect = static_cast<float>(pictureSize.x) / static_cast<float>(pictureSize.y);
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
        full = r;
    }
    glm::vec2 corners[4] = { r.min(), { r.x, r.y + r.height }, r.max(), { r.x + r.width, r.y } };
    ImVec2 p[4];
    ImVec2 uv[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = im(toWindow(canvas, rt->localToCanvasPoint(corners[i])));
        uv[i] = im(uvOf(corners[i]));
    }
    bool opaque = image.color.a >= 1.0f && (!texture || m_textures.isOpaque(image.sprite));
    std::optional<glm::vec4> rectangle = texture || !opaque ? std::nullopt : rectangleOf(p);
    if (!m_painted && rectangle && coversTarget(*rectangle, image.gameObject(), canvas)) {
        // Under everything else: the clear of the whole target paints it.
        m_backdrop = image.color;
        m_painted = true;
        ++m_stats.images;
        return;
    }
    m_painted = true;
    pushClip(image.gameObject(), canvas, list);
    if (rectangle) {
        m_fills.push_back(Fill { *rectangle, image.color, m_screen.y });
        list.AddCallback(fill, &m_fills.back());
    } else {
        setBlending(list, !(opaque && quadArea(p) >= kUnblendedArea));
        unsigned color = toColor(image.color);
        if (texture)
            list.AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)), p[0], p[1], p[2], p[3], uv[0], uv[1], uv[2], uv[3], color);
        else
            list.AddQuadFilled(p[0], p[1], p[2], p[3], color);
    }
    list.PopClipRect();
    ++m_stats.images;
}

void UIRenderer::drawText(Engine::Text const& text, Engine::Canvas const& canvas, ImDrawList& list)
{
    Engine::RectTransform* rt = text.rectTransform();
    if (!rt || text.text.empty())
        return;
    Engine::Rect r = rt->worldRect();
    glm::vec2 topLeft = toWindow(canvas, { r.x, r.y + r.height });
    glm::vec2 bottomRight = toWindow(canvas, { r.x + r.width, r.y });
    TextPainter::Box box;
    box.topLeft = topLeft;
    box.size = bottomRight - topLeft;
    box.alignment = text.alignment;
    box.wrap = text.wrap;
    box.lineSpacing = text.lineSpacing;
    box.scale = canvas.scaleFactor();
    m_painted = true;
    setBlending(list, true);
    pushClip(text.gameObject(), canvas, list);
    m_text.paint(list, text.font, text.spans(), box);
    list.PopClipRect();
    ++m_stats.texts;
}

}
