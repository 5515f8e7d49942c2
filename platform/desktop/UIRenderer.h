#pragma once

#include <glm/glm.hpp>

struct ImDrawList;

namespace Engine {
class Runtime;
}

namespace Desktop {

class FontLibrary;
class TextureCache;

// The UI pass: paints every active canvas of the runtime over the 3D picture.
class UIRenderer {
public:
    UIRenderer(FontLibrary& fonts, TextureCache& textures);

    void draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize);

private:
    FontLibrary& m_fonts;
    TextureCache& m_textures;
};

}
