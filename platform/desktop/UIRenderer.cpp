#include "platform/desktop/UIRenderer.h"

#include "platform/desktop/TextureCache.h"

#include "platform/desktop/FontLibrary.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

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
    void nearestOn(ImDrawList const*, ImDrawCmd const* cmd) { glBindSampler(0, *static_cast<GLuint const*>(cmd->UserCallbackData)); }
    void nearestOff(ImDrawList const*, ImDrawCmd const*) { glBindSampler(0, 0); }

    // The pixels whose centres a fill's rectangle holds within its clip, as a quad would cover them.
    glm::vec4 fillPixels(glm::vec4 bounds, glm::vec4 clip)
    {
        return { std::floor(std::max(bounds.x, clip.x) + 0.5f), std::floor(std::max(bounds.y, clip.y) + 0.5f),
            std::floor(std::min(bounds.z, clip.z) + 0.5f), std::floor(std::min(bounds.w, clip.w) + 0.5f) };
    }

    // An opaque colour over a rectangle, filled by a clear within it (and its clip): the software
    // renderer writes cleared pixels several times faster than it shades a quad's.
    void fill(ImDrawList const*, ImDrawCmd const* cmd)
    {
        auto const& f = *static_cast<UIRenderer::Fill const*>(cmd->UserCallbackData);
        glm::vec4 px = fillPixels(f.bounds, { cmd->ClipRect.x, cmd->ClipRect.y, cmd->ClipRect.z, cmd->ClipRect.w });
        if (px.z <= px.x || px.w <= px.y)
            return;
        // The back end sets its own scissor before each of its draws.
        glScissor(static_cast<GLint>(px.x), static_cast<GLint>(f.targetHeight - px.w), static_cast<GLsizei>(px.z - px.x), static_cast<GLsizei>(px.w - px.y));
        glClearColor(f.color.r, f.color.g, f.color.b, f.color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Rectangles as left, top, right, bottom.
    bool isEmpty(glm::vec4 r) { return r.z <= r.x || r.w <= r.y; }
    float area(glm::vec4 r) { return isEmpty(r) ? 0.0f : (r.z - r.x) * (r.w - r.y); }
    glm::vec4 intersection(glm::vec4 a, glm::vec4 b) { return { std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w) }; }
    bool contains(glm::vec4 outer, glm::vec4 inner) { return inner.x >= outer.x && inner.y >= outer.y && inner.z <= outer.z && inner.w <= outer.w; }

    // Appends what is left of `r` outside `hole`: up to four bands, the hole's edges their edges.
    void subtract(glm::vec4 r, glm::vec4 hole, std::vector<glm::vec4>& out)
    {
        glm::vec4 cut = intersection(r, hole);
        if (isEmpty(cut)) {
            out.push_back(r);
            return;
        }
        if (cut.y > r.y)
            out.push_back({ r.x, r.y, r.z, cut.y });
        if (cut.w < r.w)
            out.push_back({ r.x, cut.w, r.z, r.w });
        if (cut.x > r.x)
            out.push_back({ r.x, cut.y, cut.x, cut.w });
        if (cut.z < r.z)
            out.push_back({ cut.z, cut.y, r.z, cut.w });
    }

    // The bounds (left, top, right, bottom) of a quad whose sides run along the target's.
    std::optional<glm::vec4> rectangleOf(glm::vec2 const* p)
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

    float quadArea(glm::vec2 const* p)
    {
        float twice = 0.0f;
        for (int i = 0; i < 4; ++i) {
            glm::vec2 a = p[i], b = p[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) * 0.5f;
    }

    // A quad's texture coordinates as an affine function of the target pixel: the corners p[1]
    // and p[3] are the neighbours of p[0], and the quad is a parallelogram (a transformed rectangle).
    struct TextureMapping {
        glm::vec2 origin { 0.0f };
        glm::vec2 originUV { 0.0f };
        glm::mat2 toUV { 1.0f };
        bool valid { false };

        TextureMapping(glm::vec2 const* p, glm::vec2 const* uv)
        {
            glm::mat2 sides(p[1] - p[0], p[3] - p[0]);
            glm::mat2 uvSides(uv[1] - uv[0], uv[3] - uv[0]);
            float det = glm::determinant(sides);
            if (std::abs(det) < 1e-6f)
                return;
            origin = p[0];
            originUV = uv[0];
            toUV = uvSides * glm::inverse(sides);
            valid = std::abs(glm::determinant(toUV)) > 1e-12f;
        }
        glm::vec2 uvAt(glm::vec2 pixel) const { return originUV + toUV * (pixel - origin); }
        glm::vec2 pixelAt(glm::vec2 uv) const { return origin + glm::inverse(toUV) * (uv - originUV); }
    };

    bool nearInteger(float v, float tolerance) { return std::abs(v - std::round(v)) < tolerance; }

    bool isRootCanvas(Engine::Canvas const& canvas)
    {
        for (auto* o = canvas.gameObject().parent(); o; o = o->parent())
            if (o->getComponent<Engine::Canvas>())
                return false;
        return true;
    }

    // A quad is cut in at most this many pieces around what hides it; past that, the rest is drawn.
    constexpr std::size_t kMostPieces = 24;

    // The render target that keeps the window's layer.
    constexpr char const* kLayerTarget = "#window layer";
    // More of the elements must stay the same for this many frames before the layer takes them in
    // (a button lit for a moment would otherwise cost two repaints of the whole layer).
    constexpr int kLayerGrowFrames = 8;
    // The layer is kept when its pictures cover at least this share of the window's pixels.
    constexpr float kLayerWorth = 0.5f;

    class Digest {
    public:
        void add(void const* data, std::size_t bytes)
        {
            auto const* p = static_cast<unsigned char const*>(data);
            for (std::size_t i = 0; i < bytes; ++i) {
                m_hash ^= p[i];
                m_hash *= 0x100000001B3ull;
            }
        }
        template <class T>
        void add(T const& value) { add(&value, sizeof value); }
        void add(std::string const& text)
        {
            add(std::hash<std::string_view> {}(text));
            add(text.size());
        }
        std::uint64_t value() const { return m_hash; }

    private:
        std::uint64_t m_hash { 0xCBF29CE484222325ull };
    };

}

UIRenderer::UIRenderer(FontLibrary& fonts, TextureCache& textures)
    : m_fonts(fonts)
    , m_textures(textures)
    , m_text(fonts)
{
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_nearestSampler = sampler;
}

UIRenderer::~UIRenderer()
{
    GLuint sampler = m_nearestSampler;
    glDeleteSamplers(1, &sampler);
}

glm::vec2 UIRenderer::toWindow(Engine::Canvas const& canvas, glm::vec2 canvasPoint) const
{
    glm::vec2 screen = canvas.canvasToScreen(canvasPoint);
    return { screen.x, m_screen.y - screen.y };
}

void UIRenderer::begin()
{
    m_fills.clear();
    m_elements.clear();
    m_blending = true;
    m_nearest = false;
    m_covers = false;
    m_backdrop.reset();
}

void UIRenderer::end(ImDrawList& list)
{
    emit(list, 0, m_elements.size());
    setBlending(list, true);
    setNearest(list, false);
    m_elements.clear();
}

void UIRenderer::setBlending(ImDrawList& list, bool on)
{
    if (on == m_blending)
        return;
    list.AddCallback(on ? blendingOn : blendingOff, nullptr);
    m_blending = on;
}

void UIRenderer::setNearest(ImDrawList& list, bool on)
{
    if (on == m_nearest)
        return;
    list.AddCallback(on ? nearestOn : nearestOff, &m_nearestSampler);
    m_nearest = on;
}

void UIRenderer::draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize)
{
    m_stats = {};
    m_layer = {};
    begin();
    m_screen = glm::vec2(screenSize);
    m_fullClip = { 0.0f, 0.0f, m_screen.x, m_screen.y };
    std::vector<Engine::Canvas*>& canvases = m_canvases;
    canvases.clear();
    for (Engine::Canvas* canvas : runtime.findObjectsOfType<Engine::Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->drawsToScreen() && isRootCanvas(*canvas))
            canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](auto const* a, auto const* b) { return a->sortingOrder < b->sortingOrder; });
    for (Engine::Canvas* canvas : canvases)
        collect(*canvas, screenSize);
    std::size_t layered = chooseLayer();
    if (m_layer.shown)
        m_covers = true;
    emit(list, layered, m_elements.size());
    setBlending(list, true);
    setNearest(list, false);
    m_elements.clear();
}

void UIRenderer::layerPainted()
{
    if (!m_layer.toPaint)
        return;
    m_layer.toPaint = nullptr;
    m_layerValid = true;
}

std::uint64_t UIRenderer::digestOf(Element const& e) const
{
    Digest d;
    d.add(e.kind);
    d.add(e.clip);
    if (e.kind == Element::Kind::Text) {
        Engine::Text const& t = *e.text;
        d.add(t.text);
        d.add(t.font);
        d.add(t.fontSize);
        d.add(t.color);
        d.add(t.richText);
        d.add(t.alignment);
        d.add(t.wrap);
        d.add(t.lineSpacing);
        d.add(e.box.topLeft);
        d.add(e.box.size);
        d.add(e.box.alignment);
        d.add(e.box.wrap);
        d.add(e.box.lineSpacing);
        d.add(e.box.scale);
        return d.value();
    }
    d.add(e.p);
    d.add(e.uv);
    d.add(e.texture);
    d.add(e.color);
    d.add(e.tint);
    d.add(e.rectangle.has_value());
    d.add(e.rectangle.value_or(glm::vec4(0.0f)));
    d.add(e.cover);
    d.add(e.opaque);
    d.add(e.exact);
    return d.value();
}

std::size_t UIRenderer::chooseLayer()
{
    std::size_t n = m_elements.size();
    if (m_paintEverything) {
        m_layerValid = false;
        m_lastDigests.clear();
        return 0;
    }
    Digest base;
    base.add(m_screen);
    base.add(m_backdrop.has_value());
    base.add(m_backdrop.value_or(glm::vec4(0.0f)));
    base.add(m_textures.revision());
    base.add(m_fonts.revision());
    m_digests.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        m_digests[i] = digestOf(m_elements[i]);

    // The elements that are as they were last frame, from the bottom up; another target's picture
    // (a camera's, a canvas's) changes without its element changing and is never kept.
    std::size_t stable = 0;
    if (base.value() == m_lastBase) {
        std::size_t most = std::min(n, m_lastDigests.size());
        while (stable < most && m_digests[stable] == m_lastDigests[stable]
            && !(m_elements[stable].kind == Element::Kind::Quad && m_textures.isRenderTargetTexture(m_elements[stable].texture)))
            ++stable;
    }
    m_lastDigests.assign(m_digests.begin(), m_digests.end());
    m_lastBase = base.value();

    std::size_t kept = m_layerDigests.size();
    bool valid = m_layerValid && base.value() == m_layerBase && kept <= n && std::equal(m_layerDigests.begin(), m_layerDigests.end(), m_digests.begin());
    bool repaint = !valid;
    if (valid && stable > kept)
        repaint = ++m_layerGrowFrames >= kLayerGrowFrames;
    else
        m_layerGrowFrames = 0;

    std::size_t count = valid ? kept : 0;
    if (repaint) {
        // The layer must paint every pixel of the window: its clear is the backdrop, or one of its
        // elements covers the window.
        std::size_t covering = m_backdrop ? 0 : n;
        for (std::size_t i = 0; i < stable && covering == n; ++i)
            if (contains(m_elements[i].cover, m_fullClip))
                covering = i;
        // Worth it when its pictures shade at least half as many pixels as the window has (a
        // menu's artwork): pages of colour fills and texts paint faster than the window's copy.
        double shaded = 0.0;
        for (std::size_t i = 0; i < stable; ++i) {
            Element const& e = m_elements[i];
            if (e.kind != Element::Kind::Quad)
                continue;
            glm::vec4 b(std::min({ e.p[0].x, e.p[1].x, e.p[2].x, e.p[3].x }), std::min({ e.p[0].y, e.p[1].y, e.p[2].y, e.p[3].y }),
                std::max({ e.p[0].x, e.p[1].x, e.p[2].x, e.p[3].x }), std::max({ e.p[0].y, e.p[1].y, e.p[2].y, e.p[3].y }));
            shaded += area(intersection(intersection(b, e.clip), m_fullClip));
        }
        if (stable > 0 && covering < stable && shaded >= kLayerWorth * area(m_fullClip)) {
            count = stable;
            m_layerDigests.assign(m_digests.begin(), m_digests.begin() + static_cast<std::ptrdiff_t>(count));
            m_layerBase = base.value();
            m_layerGrowFrames = 0;
            // Valid once its picture is painted (a frame that is drawn again for a font's sake
            // never paints it).
            m_layerValid = false;
            if (!m_layerList)
                m_layerList = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
            ImDrawList& layer = *m_layerList;
            layer._ResetForNewFrame();
            layer.PushTextureID(ImGui::GetIO().Fonts->TexID);
            layer.PushClipRect(ImVec2(0, 0), im(m_screen));
            m_blending = true;
            m_nearest = false;
            emit(layer, 0, count);
            setBlending(layer, true);
            setNearest(layer, false);
            layer.PopClipRect();
            layer.PopTextureID();
            if (layer.CmdBuffer.Size > 0 && layer.CmdBuffer.back().ElemCount == 0 && !layer.CmdBuffer.back().UserCallback)
                layer.CmdBuffer.pop_back();
            m_blending = true;
            m_nearest = false;
            m_layer.toPaint = &layer;
            m_stats.layerRepainted = true;
        } else if (!valid) {
            // A screen without a layer (the sea scene after the menu) does not keep its memory.
            m_layerValid = false;
            m_layerDigests.clear();
            if (m_textures.isRenderTarget(kLayerTarget))
                m_textures.releaseRenderTarget(kLayerTarget);
            return 0;
        }
    }
    if (count == 0)
        return 0;
    auto const& target = m_textures.renderTarget(kLayerTarget, glm::ivec2(m_screen), TextureCache::Depth::Without);
    m_layer.shown = true;
    m_layer.texture = target.color;
    m_layer.framebuffer = target.framebuffer;
    glm::vec4 backdrop = m_backdrop.value_or(glm::vec4(0.0f));
    m_layer.clear = glm::vec4(glm::vec3(backdrop), 1.0f);
    m_stats.layerElements = static_cast<int>(count);
    return count;
}

std::vector<Engine::Canvas*> UIRenderer::targetCanvases(Engine::Runtime& runtime) const
{
    std::vector<Engine::Canvas*> canvases;
    for (Engine::Canvas* canvas : runtime.findObjectsOfType<Engine::Canvas>())
        if (canvas->isActiveAndEnabled() && !canvas->drawsToScreen())
            canvases.push_back(canvas);
    return canvases;
}

std::optional<std::uint64_t> UIRenderer::collectCanvas(Engine::Canvas& canvas, glm::ivec2 targetSize)
{
    begin();
    collect(canvas, targetSize);
    Digest d;
    d.add(m_screen);
    d.add(m_paintEverything);
    d.add(m_backdrop.has_value());
    d.add(m_backdrop.value_or(glm::vec4(0.0f)));
    d.add(m_textures.revision());
    d.add(m_fonts.revision());
    bool live = false;
    for (Element const& e : m_elements) {
        d.add(digestOf(e));
        // Another target's picture (the plotter's chart) counts by what that target holds.
        if (e.kind == Element::Kind::Quad && m_textures.isRenderTargetTexture(e.texture)) {
            std::uint64_t shown = m_textures.renderTargetKey(e.texture);
            d.add(shown);
            live = live || shown == 0;
        }
    }
    if (live)
        return std::nullopt;
    return d.value() | 1;
}

void UIRenderer::paintCanvas(ImDrawList& list) { end(list); }

void UIRenderer::collect(Engine::Canvas& canvas, glm::ivec2 targetSize)
{
    m_screen = glm::vec2(targetSize);
    m_fullClip = { 0.0f, 0.0f, m_screen.x, m_screen.y };
    ++m_stats.canvases;
    collectTree(canvas);
}

glm::vec4 UIRenderer::clipOf(Engine::GameObject const& object, Engine::Canvas const& canvas) const
{
    std::optional<Engine::Rect> clip = Engine::clipRectFor(object);
    if (!clip)
        return m_fullClip;
    glm::vec2 a = toWindow(canvas, clip->min());
    glm::vec2 b = toWindow(canvas, clip->max());
    return { std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y) };
}

bool UIRenderer::coversTarget(glm::vec4 bounds, Engine::GameObject const& object, Engine::Canvas const& canvas) const
{
    if (bounds.x > 0.0f || bounds.y > 0.0f || bounds.z < m_screen.x || bounds.w < m_screen.y)
        return false;
    return contains(clipOf(object, canvas), m_fullClip);
}

UIRenderer::Plan& UIRenderer::planOf(Engine::Canvas const& canvas)
{
    std::uint64_t version = canvas.gameObject().runtime().structureVersion();
    Plan* spare = nullptr;
    for (Plan& plan : m_plans) {
        if (plan.canvas == &canvas && plan.version == version)
            return plan;
        if (plan.version != version && !spare)
            spare = &plan;
    }
    Plan& plan = spare ? *spare : m_plans.emplace_back();
    plan.canvas = &canvas;
    plan.version = version;
    plan.steps.clear();
    // Objects in hierarchy order, each followed by its components and then its children; the
    // kind of each component is found once, here.
    auto add = [&](auto& self, Engine::GameObject const& object, bool root) -> void {
        std::size_t at = plan.steps.size();
        Step step;
        step.object = &object;
        if (!root)
            step.canvas = object.getComponent<Engine::Canvas>();
        plan.steps.push_back(step);
        for (auto const& component : object.components()) {
            Step c;
            if (auto* image = dynamic_cast<Engine::Image const*>(component.get())) {
                c.kind = Step::Kind::Image;
                c.graphic = image;
            } else if (auto* text = dynamic_cast<Engine::Text const*>(component.get())) {
                c.kind = Step::Kind::Text;
                c.graphic = text;
            } else {
                continue;
            }
            plan.steps.push_back(c);
        }
        for (auto const& child : object.children())
            self(self, *child, false);
        plan.steps[at].end = plan.steps.size();
    };
    add(add, canvas.gameObject(), true);
    return plan;
}

void UIRenderer::collectTree(Engine::Canvas const& canvas)
{
    Plan const& plan = planOf(canvas);
    std::size_t n = plan.steps.size();
    for (std::size_t i = 0; i < n;) {
        Step const& step = plan.steps[i];
        switch (step.kind) {
        case Step::Kind::Object:
            // A canvas inside this one that draws into a texture is painted there, not here.
            if (!step.object->activeSelf() || (step.canvas && !step.canvas->drawsToScreen())) {
                i = step.end;
                continue;
            }
            break;
        case Step::Kind::Image:
            if (step.graphic->enabled() && !step.graphic->isDestroyed())
                collectImage(static_cast<Engine::Image const&>(*step.graphic), canvas);
            break;
        case Step::Kind::Text:
            if (step.graphic->enabled() && !step.graphic->isDestroyed())
                collectText(static_cast<Engine::Text const&>(*step.graphic), canvas);
            break;
        }
        ++i;
    }
}

void UIRenderer::collectImage(Engine::Image const& image, Engine::Canvas const& canvas)
{
    Engine::RectTransform* rt = image.rectTransform();
    if (!rt || image.color.a <= 0.0f)
        return;
    Engine::Rect full = rt->rect();
    Engine::Rect shown = image.visibleLocalRect();
    if (shown.width <= 0.0f || shown.height <= 0.0f)
        return;

    TextureCache::Facts picture = image.sprite.empty() ? TextureCache::Facts {} : m_textures.facts(image.sprite);
    GLuint texture = picture.texture;

    // Texture coordinates of the shown part, with v = 0 at the bottom as textures are stored.
    auto uvOf = [&](glm::vec2 local) {
        return glm::vec2(full.width > 0 ? (local.x - full.x) / full.width : 0.0f, full.height > 0 ? (local.y - full.y) / full.height : 0.0f);
    };
    Engine::Rect r = shown;
    glm::ivec2 pictureSize = texture ? picture.size : glm::ivec2(0);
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
    Element e;
    glm::vec2 corners[4] = { r.min(), { r.x, r.y + r.height }, r.max(), { r.x + r.width, r.y } };
    glm::mat3 toCanvas = rt->localToCanvas();
    for (int i = 0; i < 4; ++i) {
        e.p[i] = toWindow(canvas, glm::vec2(toCanvas * glm::vec3(corners[i], 1.0f)));
        e.uv[i] = uvOf(corners[i]);
    }
    e.texture = texture;
    e.color = toColor(image.color);
    e.clip = clipOf(image.gameObject(), canvas);
    e.rectangle = rectangleOf(e.p);
    bool opaqueTint = image.color.a >= 1.0f;
    e.opaque = opaqueTint && (!texture || picture.opaque);
    ++m_stats.images;
    if (!texture && e.opaque && e.rectangle) {
        if (m_elements.empty() && coversTarget(*e.rectangle, image.gameObject(), canvas)) {
            // Under everything else: the clear of the whole target paints it.
            m_backdrop = image.color;
            return;
        }
        e.kind = Element::Kind::Fill;
        e.tint = image.color;
        e.cover = fillPixels(*e.rectangle, e.clip);
        m_elements.push_back(e);
        return;
    }
    if (texture && e.rectangle) {
        // The picture as sampled: the quality setting may skip its largest levels.
        int skipped = std::max(picture.baseLevel, 0);
        glm::ivec2 level = glm::max(pictureSize >> skipped, glm::ivec2(1));
        TextureMapping mapping(e.p, e.uv);
        if (mapping.valid) {
            glm::mat2 texelsPerPixel = glm::mat2(glm::vec2(level.x, 0.0f), glm::vec2(0.0f, level.y)) * mapping.toUV;
            glm::vec2 texelAtOrigin = glm::vec2(level) * mapping.uvAt(glm::vec2(0.0f));
            constexpr float kTolerance = 1e-3f;
            e.exact = std::abs(std::abs(texelsPerPixel[0][0]) - 1.0f) < kTolerance && std::abs(texelsPerPixel[0][1]) < kTolerance
                && std::abs(texelsPerPixel[1][0]) < kTolerance && std::abs(std::abs(texelsPerPixel[1][1]) - 1.0f) < kTolerance
                && nearInteger(texelAtOrigin.x, kTolerance) && nearInteger(texelAtOrigin.y, kTolerance);
        }
        if (opaqueTint)
            e.cover = coverOf(e, picture, skipped);
    }
    m_elements.push_back(e);
}

glm::vec4 UIRenderer::coverOf(Element const& e, TextureCache::Facts const& picture, int skipped) const
{
    TextureMapping mapping(e.p, e.uv);
    glm::ivec2 size = picture.size;
    glm::vec4 core = glm::vec4(picture.core);
    if (!mapping.valid || isEmpty(core) || size.x <= 0 || size.y <= 0)
        return glm::vec4(0.0f);
    // Sampled a level or more down, each texel is the mean of a block of the full picture's.
    float const block = static_cast<float>(1 << std::min(skipped, 16));
    if (!picture.opaque && skipped > 0) {
        // Only the blocks wholly inside the opaque core are opaque.
        core = glm::vec4(std::ceil(core.x / block), std::ceil(core.y / block), std::floor(core.z / block), std::floor(core.w / block)) * block;
        if (isEmpty(core))
            return glm::vec4(0.0f);
    }
    // Filtering mixes a texel with its neighbours, so only texels whose neighbours are opaque too
    // give opaque pixels; drawn one to one, each pixel shows one texel. A wholly opaque picture
    // has no edge to keep away from (its neighbours past the edge are its own far side).
    if (!e.exact && !picture.opaque)
        core += glm::vec4(block, block, -block, -block);
    glm::vec2 uvMin = glm::min(glm::min(e.uv[0], e.uv[1]), glm::min(e.uv[2], e.uv[3]));
    glm::vec2 uvMax = glm::max(glm::max(e.uv[0], e.uv[1]), glm::max(e.uv[2], e.uv[3]));
    glm::vec2 lo = glm::max(glm::vec2(core.x, core.y) / glm::vec2(size), uvMin);
    glm::vec2 hi = glm::min(glm::vec2(core.z, core.w) / glm::vec2(size), uvMax);
    if (lo.x >= hi.x || lo.y >= hi.y)
        return glm::vec4(0.0f);
    glm::vec2 a = mapping.pixelAt(lo), b = mapping.pixelAt(hi);
    // Whole pixels only: those whose every sample point lies in the opaque part.
    // (A hair of slack: the corners come back from texture space with rounding errors.)
    constexpr float kSlack = 1e-3f;
    glm::vec4 pixels(std::ceil(std::min(a.x, b.x) - kSlack), std::ceil(std::min(a.y, b.y) - kSlack), std::floor(std::max(a.x, b.x) + kSlack), std::floor(std::max(a.y, b.y) + kSlack));
    // The back end's scissor rounds a clip with fractions its own way; keep clear of its edges.
    glm::vec4 clip = e.clip;
    bool whole = nearInteger(clip.x, 1e-4f) && nearInteger(clip.y, 1e-4f) && nearInteger(clip.z, 1e-4f) && nearInteger(clip.w, 1e-4f);
    if (!whole)
        clip = glm::vec4(std::floor(clip.x) + 2.0f, std::floor(clip.y) + 2.0f, std::floor(clip.z) - 2.0f, std::floor(clip.w) - 2.0f);
    pixels = intersection(intersection(pixels, clip), m_fullClip);
    return isEmpty(pixels) ? glm::vec4(0.0f) : pixels;
}

void UIRenderer::collectText(Engine::Text const& text, Engine::Canvas const& canvas)
{
    Engine::RectTransform* rt = text.rectTransform();
    if (!rt || text.text.empty())
        return;
    Engine::Rect r = rt->worldRect();
    glm::vec2 topLeft = toWindow(canvas, { r.x, r.y + r.height });
    glm::vec2 bottomRight = toWindow(canvas, { r.x + r.width, r.y });
    Element e;
    e.kind = Element::Kind::Text;
    e.text = &text;
    e.box.topLeft = topLeft;
    e.box.size = bottomRight - topLeft;
    e.box.alignment = text.alignment;
    e.box.wrap = text.wrap;
    e.box.lineSpacing = text.lineSpacing;
    // A text grows and shrinks with its element's scale (a zoomed lesson page, a pressed key),
    // laid out and rasterised at the size it is shown. Glyphs are never stretched: a scale
    // unequal on the two axes takes the smaller, so the text stays inside its box.
    glm::mat3 toCanvas = rt->localToCanvas();
    float along = std::min(glm::length(glm::vec2(toCanvas[0])), glm::length(glm::vec2(toCanvas[1])));
    e.box.scale = canvas.scaleFactor() * along;
    e.clip = clipOf(text.gameObject(), canvas);
    m_elements.push_back(e);
    ++m_stats.texts;
}

void UIRenderer::emit(ImDrawList& list, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i) {
        Element const& e = m_elements[i];
        m_covers = m_covers || (!m_paintEverything && contains(e.cover, m_fullClip));
        switch (e.kind) {
        case Element::Kind::Fill: {
            bool hidden = false;
            for (std::size_t j = i + 1; j < last && !hidden && !m_paintEverything; ++j)
                hidden = !isEmpty(m_elements[j].cover) && contains(m_elements[j].cover, e.cover);
            if (hidden || isEmpty(e.cover))
                break;
            m_fills.push_back(Fill { *e.rectangle, e.tint, m_screen.y });
            list.PushClipRect(im({ e.clip.x, e.clip.y }), im({ e.clip.z, e.clip.w }), false);
            list.AddCallback(fill, &m_fills.back());
            list.PopClipRect();
            break;
        }
        case Element::Kind::Text:
            setBlending(list, true);
            // The atlas's glyphs are drawn scaled: they need filtering.
            setNearest(list, false);
            list.PushClipRect(im({ e.clip.x, e.clip.y }), im({ e.clip.z, e.clip.w }), false);
            m_text.paint(list, e.text->font, e.text->spans(), e.box);
            list.PopClipRect();
            break;
        case Element::Kind::Quad:
            emitQuad(i, last, list);
            break;
        }
    }
}

void UIRenderer::emitQuad(std::size_t index, std::size_t last, ImDrawList& list)
{
    Element const& e = m_elements[index];
    auto texture = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(e.texture));
    list.PushClipRect(im({ e.clip.x, e.clip.y }), im({ e.clip.z, e.clip.w }), false);
    if (!e.rectangle || m_paintEverything) {
        float shaded = quadArea(e.p);
        setBlending(list, m_paintEverything || !(e.opaque && shaded >= kUnblendedArea));
        if (e.texture)
            setNearest(list, e.exact && !m_paintEverything);
        if (e.texture)
            list.AddImageQuad(texture, im(e.p[0]), im(e.p[1]), im(e.p[2]), im(e.p[3]), im(e.uv[0]), im(e.uv[1]), im(e.uv[2]), im(e.uv[3]), e.color);
        else
            list.AddQuadFilled(im(e.p[0]), im(e.p[1]), im(e.p[2]), im(e.p[3]), e.color);
        m_stats.imagePixels += shaded;
        list.PopClipRect();
        return;
    }

    // What the opaque elements above it hide is left out.
    glm::vec4 bounds = *e.rectangle;
    std::vector<glm::vec4>& parts = m_parts;
    std::vector<glm::vec4>& next = m_nextParts;
    parts.assign(1, bounds);
    for (std::size_t j = index + 1; j < last && !parts.empty() && parts.size() < kMostPieces; ++j) {
        glm::vec4 hole = m_elements[j].cover;
        if (area(intersection(bounds, hole)) < kHiddenArea)
            continue;
        next.clear();
        for (glm::vec4 const& part : parts)
            subtract(part, hole, next);
        parts.swap(next);
    }
    if (parts.empty()) {
        list.PopClipRect();
        return;
    }

    // Its own opaque part goes without blending, when large enough to be worth the change.
    std::vector<glm::vec4>& solid = m_solid;
    std::vector<glm::vec4>& blended = m_blended;
    solid.clear();
    blended.clear();
    if (e.opaque) {
        float total = 0.0f;
        for (glm::vec4 const& part : parts)
            total += area(part);
        (total >= kUnblendedArea ? solid : blended) = parts;
    } else if (area(intersection(bounds, e.cover)) >= kUnblendedArea) {
        for (glm::vec4 const& part : parts) {
            glm::vec4 inside = intersection(part, e.cover);
            if (!isEmpty(inside))
                solid.push_back(inside);
            subtract(part, e.cover, blended);
        }
    } else {
        blended = parts;
    }

    TextureMapping mapping(e.p, e.uv);
    auto draw = [&](std::vector<glm::vec4> const& pieces) {
        for (glm::vec4 const& r : pieces) {
            glm::vec2 q[4] = { { r.x, r.y }, { r.z, r.y }, { r.z, r.w }, { r.x, r.w } };
            if (e.texture) {
                list.AddImageQuad(texture, im(q[0]), im(q[1]), im(q[2]), im(q[3]), im(mapping.uvAt(q[0])), im(mapping.uvAt(q[1])), im(mapping.uvAt(q[2])), im(mapping.uvAt(q[3])), e.color);
            } else {
                list.AddQuadFilled(im(q[0]), im(q[1]), im(q[2]), im(q[3]), e.color);
            }
            m_stats.imagePixels += area(r);
        }
    };
    if (e.texture)
        setNearest(list, e.exact);
    // Whichever matches the list's blending goes first, to change it at most once.
    bool solidFirst = !m_blending;
    for (int pass = 0; pass < 2; ++pass) {
        bool solidPass = (pass == 0) == solidFirst;
        std::vector<glm::vec4> const& pieces = solidPass ? solid : blended;
        if (pieces.empty())
            continue;
        setBlending(list, !solidPass);
        draw(pieces);
    }
    list.PopClipRect();
}

}
