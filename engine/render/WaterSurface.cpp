/*
 * Gives the water mode a readable name and reports it with the texture size.
 */
#include "engine/render/WaterSurface.h"

namespace Engine {

char const* WaterSurface::modeName(WaterMode mode)
{
    switch (mode) {
    case WaterMode::Simple:
        return "Simple";
    case WaterMode::Reflective:
        return "Reflective";
    case WaterMode::Refractive:
        return "Refractive";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

void WaterSurface::describe(Description& out) const
{
    out.emplace_back("waterMode", modeName(waterMode));
    out.emplace_back("textureSize", std::to_string(textureSize));
}

}
