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
#include <cstdint>

namespace Desktop {

namespace {

    unsigned toColor(glm::vec4 c)
    {
        auto channel = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    }

    ImVec2 im(glm::vec2 v) { return ImVec2(v.x, v.y); }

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

void UIRenderer::draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize)
{
    m_stats = {};
    std::vector<Engine::Canvas*> canvases;
    for (Engine::Canvas* canvas : runtime.findObjectsOfType<Engine::Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->drawsToScreen() && isRootCanvas(*canvas))
            canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](auto const* a, auto const* b) { return a->sortingOrder < b->sortingOrder; });
    for (Engine::Canvas* canvas : canvases)
        drawCanvas(*canvas, list, screenSize);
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
    pushClip(image.gameObject(), canvas, list);
    unsigned color = toColor(image.color);
    if (texture)
        list.AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)), p[0], p[1], p[2], p[3], uv[0], uv[1], uv[2], uv[3], color);
    else
        list.AddQuadFilled(p[0], p[1], p[2], p[3], color);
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
    pushClip(text.gameObject(), canvas, list);
    m_text.paint(list, text.font, text.spans(), box);
    list.PopClipRect();
    ++m_stats.texts;
}

}
