/*
 * Derives the light's travel direction from its object's forward axis, and reports its colour and
 * intensity as text.
 */
#include "engine/render/Light.h"

#include <sstream>

namespace Engine {

glm::vec3 Light::direction() const { return glm::normalize(gameObject().transform().forward()); }

void Light::describe(Description& out) const
{
    std::ostringstream c;
    c << color.r << ' ' << color.g << ' ' << color.b;
    out.emplace_back("color", c.str());
    out.emplace_back("intensity", std::to_string(intensity));
}

}
