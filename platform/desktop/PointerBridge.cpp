#include "platform/desktop/PointerBridge.h"

#include <SDL.h>

namespace Desktop {

void PointerBridge::handle(Engine::Runtime& runtime, SDL_Event const& event, glm::vec2 windowToPixels, glm::ivec2 screenPixels)
{
    (void)runtime;
    (void)event;
    (void)windowToPixels;
    (void)screenPixels;
}

}
