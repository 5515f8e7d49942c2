#include "platform/desktop/UIRenderer.h"

#include <imgui.h>

namespace Desktop {

UIRenderer::UIRenderer(FontLibrary& fonts, TextureCache& textures)
    : m_fonts(fonts)
    , m_textures(textures)
{
}

void UIRenderer::draw(Engine::Runtime& runtime, ImDrawList& list, glm::ivec2 screenSize)
{
    (void)runtime;
    (void)list;
    (void)screenSize;
}

}
