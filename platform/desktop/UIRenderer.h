#pragma once

#include "platform/desktop/TextPainter.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

struct ImDrawList;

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
class UIRenderer {
public:
    UIRenderer(FontLibrary& fonts, TextureCache& textures);

    // Paints the screen canvases into `list`, which covers a screen of `screenSize` pixels.
    void draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize);
    // The active canvases that draw into a named texture (the radio's display on its panel).
    std::vector<Engine::Canvas*> targetCanvases(Engine::Runtime& runtime) const;
    // Paints one canvas into `list`, which covers a target of `targetSize` pixels.
    void drawCanvas(Engine::Canvas& canvas, ImDrawList& list, glm::ivec2 targetSize);

    // What the last draw painted (tests, the benchmark).
    struct Stats {
        int canvases { 0 };
        int images { 0 };
        int texts { 0 };
    };
    Stats const& stats() const { return m_stats; }

private:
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
};

}
