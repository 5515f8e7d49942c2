#pragma once

#include "platform/desktop/TextPainter.h"
#include "platform/desktop/TextureCache.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct ImDrawList;

namespace Engine {
class Canvas;
class GameObject;
class Graphic;
class Image;
class Runtime;
class Text;
struct Rect;
}

namespace Desktop {

class FontLibrary;

// The UI pass: paints every active screen canvas over the 3D picture, lowest sorting order
// first, each in hierarchy order (parents under their children, earlier siblings under later
// ones). Images are quads from their rect transforms (rotation and scale included) with their
// sprite or a camera's target texture, tinted; filled images show their visible part only.
// Texts go through the TextPainter. Masks and scroll views clip what lies inside them.
//
// A software renderer shades every pixel of every quad, so the pass paints as few as give the
// same picture. Opaque colour rectangles (the most of a panel) are filled by clearing within
// them; a pass whose first element is an opaque colour rectangle over the whole target leaves it
// out and reports it as the pass's backdrop, for the caller to clear with. The opaque part of a
// picture (its sprite's largest opaque rectangle) is drawn without blending, and what such parts
// and colour rectangles hide of the elements under them is not painted at all. A picture whose
// texels fall one to one on whole pixels is sampled from the nearest texel, which costs less
// than filtering and shows the same.
//
// The lower elements of a window that stay the same from frame to frame (a menu's backdrop and
// artwork, a page's panels) are kept as one picture, the window's layer, when they cover the
// window opaque and their pictures cover at least half of it: it is painted again only when one
// of them changes, and otherwise copied over the window in one opaque draw from the nearest
// texel before the elements above it.
class UIRenderer {
public:
    UIRenderer(FontLibrary& fonts, TextureCache& textures);
    ~UIRenderer();
    UIRenderer(UIRenderer const&) = delete;
    UIRenderer& operator=(UIRenderer const&) = delete;

    // Paints the screen canvases into `list`, which covers a screen of `screenSize` pixels.
    void draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize);
    // The active canvases that draw into a named texture (the radio's display on its panel).
    std::vector<Engine::Canvas*> targetCanvases(Engine::Runtime& runtime) const;
    // Collects what one canvas shows on a target of `targetSize` pixels, and returns a digest of
    // it: equal digests paint equal pictures. Empty when it shows another target's picture whose
    // content is unknown. paintCanvas() then paints it into a list that covers the target.
    std::optional<std::uint64_t> collectCanvas(Engine::Canvas& canvas, glm::ivec2 targetSize);
    void paintCanvas(ImDrawList& list);
    // The colour the last draw or collectCanvas left out as its backdrop: the target must be
    // cleared with it before the list is drawn. Empty when the pass began with anything else.
    std::optional<glm::vec4> const& backdrop() const { return m_backdrop; }

    // The window's layer of the last draw: when `shown`, the window begins with the picture kept
    // in `texture` (the window's size, covering it opaque) instead of the backdrop's clear or the
    // cameras, and the draw's list holds only what lies above it. `toPaint` is the layer's own
    // list when its picture must be painted again first (through `framebuffer`, cleared with
    // `clear`); call layerPainted() once it is.
    struct Layer {
        bool shown { false };
        unsigned texture { 0 };
        unsigned framebuffer { 0 };
        ImDrawList* toPaint { nullptr };
        glm::vec4 clear { 0.0f };
    };
    Layer const& layer() const { return m_layer; }
    void layerPainted();
    // True when the last pass paints every pixel of its target opaque (a picture without holes
    // over it all): nothing under the UI would show.
    bool coversTarget() const { return m_covers; }

    // Opaque parts of pictures at least this many pixels large go without blending; smaller ones
    // are not worth a change of state.
    static constexpr float kUnblendedArea = 128.0f * 128.0f;
    // What an opaque element hides of one under it is left out when it is at least this many
    // pixels: each piece left out splits the element's quad in up to four.
    static constexpr float kHiddenArea = 32.0f * 32.0f;

    // Leaves hidden parts in and blends and filters everything (tests compare the two pictures).
    void setPaintEverything(bool on) { m_paintEverything = on; }

    // What the last draw painted (tests, the benchmark): elements, and the area of the quads
    // images sent to be shaded, in pixels (clears and texts not counted).
    struct Stats {
        int canvases { 0 };
        int images { 0 };
        int texts { 0 };
        double imagePixels { 0.0 };
        // Elements in the window's layer, and whether its picture was painted again.
        int layerElements { 0 };
        bool layerRepainted { false };
    };
    Stats const& stats() const { return m_stats; }

    // An opaque colour rectangle of the last pass, filled by a clear rather than drawn: its
    // bounds in target pixels (left, top, right, bottom), colour and the target's height.
    struct Fill {
        glm::vec4 bounds;
        glm::vec4 color;
        float targetHeight;
    };
    // The fills of the last pass, which its list refers to until it is drawn.
    std::deque<Fill> const& fills() const { return m_fills; }

private:
    // One element of a pass as it will be painted. A pass collects them all first, in painting
    // order, so that each knows what the elements above it hide.
    struct Element {
        enum class Kind { Quad,
            Fill,
            Text };
        Kind kind { Kind::Quad };
        // A quad: its corners in target pixels, their texture coordinates, texture and colour.
        glm::vec2 p[4];
        glm::vec2 uv[4];
        unsigned texture { 0 };
        unsigned color { 0 };
        // A fill's colour.
        glm::vec4 tint { 0.0f };
        // The quad's bounds when its sides run along the target's (a fill's rectangle).
        std::optional<glm::vec4> rectangle;
        // The clip rectangle it is drawn under (target pixels: left, top, right, bottom).
        glm::vec4 clip { 0.0f };
        // The whole pixels it paints opaque for sure (empty when right <= left).
        glm::vec4 cover { 0.0f };
        bool opaque { false };
        // Texels fall one to one on whole pixels.
        bool exact { false };
        Engine::Text const* text { nullptr };
        TextPainter::Box box;
    };

    void begin();
    void end(ImDrawList& list);
    void setBlending(ImDrawList& list, bool on);
    void setNearest(ImDrawList& list, bool on);
    void collect(Engine::Canvas& canvas, glm::ivec2 targetSize);
    // True when the rectangle `bounds` (window pixels) and the object's clip cover the whole target.
    bool coversTarget(glm::vec4 bounds, Engine::GameObject const& object, Engine::Canvas const& canvas) const;
    // What a canvas's tree holds to paint, in painting order, kept while the scene's structure
    // stays the same: an object (with the canvas on it, when it is not the root), and the
    // pictures and texts among its components; `end` is the step past the object's subtree.
    struct Step {
        enum class Kind { Object,
            Image,
            Text };
        Kind kind { Kind::Object };
        Engine::GameObject const* object { nullptr };
        Engine::Canvas const* canvas { nullptr };
        Engine::Graphic const* graphic { nullptr };
        std::size_t end { 0 };
    };
    struct Plan {
        Engine::Canvas const* canvas { nullptr };
        std::uint64_t version { 0 };
        std::vector<Step> steps;
    };
    Plan& planOf(Engine::Canvas const& canvas);
    void collectTree(Engine::Canvas const& canvas);
    void collectImage(Engine::Image const& image, Engine::Canvas const& canvas);
    void collectText(Engine::Text const& text, Engine::Canvas const& canvas);
    // The whole pixels of a picture's quad that its opaque texels paint, within its clip, when
    // it is sampled `skipped` levels below its full size.
    glm::vec4 coverOf(Element const& e, TextureCache::Facts const& picture, int skipped) const;
    // Paints elements [first, last); what hides them is looked for up to `last`.
    void emit(ImDrawList& list, std::size_t first, std::size_t last);
    void emitQuad(std::size_t index, std::size_t last, ImDrawList& list);
    // A digest of everything an element paints, to tell whether it changed since another frame.
    std::uint64_t digestOf(Element const& e) const;
    // Chooses the window's layer for the elements just collected; returns how many it holds.
    std::size_t chooseLayer();
    // Canvas units (y up) to window pixels (y down).
    glm::vec2 toWindow(Engine::Canvas const& canvas, glm::vec2 canvasPoint) const;
    glm::vec4 clipOf(Engine::GameObject const& object, Engine::Canvas const& canvas) const;

    FontLibrary& m_fonts;
    TextureCache& m_textures;
    TextPainter m_text;
    glm::vec2 m_screen { 0.0f };
    // The whole target, for elements that nothing clips.
    glm::vec4 m_fullClip { 0.0f };
    Stats m_stats;
    // The list's blending and sampling as its draw commands will find them.
    bool m_blending { true };
    bool m_nearest { false };
    bool m_paintEverything { false };
    bool m_covers { false };
    std::optional<glm::vec4> m_backdrop;
    std::deque<Fill> m_fills;
    std::vector<Element> m_elements;
    // Kept from frame to frame, so that a frame allocates nothing once they have grown.
    std::deque<Plan> m_plans;
    std::vector<Engine::Canvas*> m_canvases;
    std::vector<glm::vec4> m_parts, m_nextParts, m_solid, m_blended;
    // The elements' digests this frame and the last, what the layer's picture was painted from
    // (the window's size, backdrop and the textures' and fonts' revisions in `m_layerBase`),
    // and for how many frames more of the elements have stayed the same than the layer holds.
    std::vector<std::uint64_t> m_digests;
    std::vector<std::uint64_t> m_lastDigests;
    std::uint64_t m_lastBase { 0 };
    std::vector<std::uint64_t> m_layerDigests;
    std::uint64_t m_layerBase { 0 };
    bool m_layerValid { false };
    int m_layerGrowFrames { 0 };
    Layer m_layer;
    std::unique_ptr<ImDrawList> m_layerList;
    // Samples the nearest texel, for pictures drawn one texel to a pixel.
    unsigned m_nearestSampler { 0 };
};

}
