#pragma once

#include "platform/desktop/TextPainter.h"

#include <glm/glm.hpp>

#include <deque>
#include <optional>
#include <vector>

struct ImDrawList;
struct ImVec2;

namespace Engine {
class Canvas;
class GameObject;
class Image;
class Runtime;
class Text;
struct Rect;
}

namespace Desktop {

class FontLibrary;
class TextureCache;

// The UI pass: paints every active screen canvas over the 3D picture, lowest sorting order
// first, each in hierarchy order (parents under their children, earlier siblings under later
// ones). Images are quads from their rect transforms (rotation and scale included) with their
// sprite or a camera's target texture, tinted; filled images show their visible part only.
// Texts go through the TextPainter. Masks and scroll views clip what lies inside them.
//
// A software renderer shades every pixel of every quad, so opaque colour rectangles (the most
// of a panel) are filled by clearing within them instead, and large opaque pictures are drawn
// without blending; a pass whose first element is an opaque colour rectangle over the whole
// target leaves it out and reports it as the pass's backdrop, for the caller to clear with.
class UIRenderer {
public:
    UIRenderer(FontLibrary& fonts, TextureCache& textures);

    // Paints the screen canvases into `list`, which covers a screen of `screenSize` pixels.
    void draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize);
    // The active canvases that draw into a named texture (the radio's display on its panel).
    std::vector<Engine::Canvas*> targetCanvases(Engine::Runtime& runtime) const;
    // Paints one canvas into `list`, which covers a target of `targetSize` pixels.
    void drawCanvas(Engine::Canvas& canvas, ImDrawList& list, glm::ivec2 targetSize);
    // The colour the last draw or drawCanvas left out as its backdrop: the target must be
    // cleared with it before the list is drawn. Empty when the pass began with anything else.
    std::optional<glm::vec4> const& backdrop() const { return m_backdrop; }

    // Opaque pictures at least this many pixels large go without blending; smaller ones are not
    // worth a change of state.
    static constexpr float kUnblendedArea = 128.0f * 128.0f;

    // What the last draw painted (tests, the benchmark).
    struct Stats {
        int canvases { 0 };
        int images { 0 };
        int texts { 0 };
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
    void begin();
    void end(ImDrawList& list);
    void setBlending(ImDrawList& list, bool on);
    void paintCanvas(Engine::Canvas& canvas, ImDrawList& list, glm::ivec2 targetSize);
    // True when the rectangle `bounds` (window pixels) and the object's clip cover the whole target.
    bool coversTarget(glm::vec4 bounds, Engine::GameObject const& object, Engine::Canvas const& canvas) const;
    void drawTree(Engine::GameObject& object, Engine::Canvas const& canvas, ImDrawList& list);
    void drawImage(Engine::Image const& image, Engine::Canvas const& canvas, ImDrawList& list);
    void drawText(Engine::Text const& text, Engine::Canvas const& canvas, ImDrawList& list);
    // Canvas units (y up) to window pixels (y down).
    glm::vec2 toWindow(Engine::Canvas const& canvas, glm::vec2 canvasPoint) const;
    void pushClip(Engine::GameObject const& object, Engine::Canvas const& canvas, ImDrawList& list);

    FontLibrary& m_fonts;
    TextureCache& m_textures;
    TextPainter m_text;
    glm::vec2 m_screen { 0.0f };
    // The whole target, for elements that nothing clips.
    glm::vec4 m_fullClip { 0.0f };
    Stats m_stats;
    // The list's blending as its draw commands will find it, and whether anything was painted.
    bool m_blending { true };
    bool m_painted { false };
    std::optional<glm::vec4> m_backdrop;
    std::deque<Fill> m_fills;
};

}
