#include "engine/render/TrailRenderer.h"

#include <cstdio>

namespace Engine {

void TrailRenderer::describe(Description& out) const
{
    char text[32];
    out.emplace_back("emitting", emitting ? "true" : "false");
    std::snprintf(text, sizeof text, "%g", static_cast<double>(time));
    out.emplace_back("time", text);
}

}
