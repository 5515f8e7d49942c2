/*
 * Finds the active environment and its sun, and reads a sky material's gradient. The lookups
 * search the scene on each call, so enabling or disabling a component counts at the next one, and
 * they give null when nothing qualifies.
 */
#include "engine/render/Environment.h"

#include "engine/core/Runtime.h"

#include <sstream>

namespace Engine {

Light* Environment::sunLight() const
{
    // A sun that is set but inactive is passed over for the first active light.
    if (Light* set = sun.get(); set && set->isActiveAndEnabled())
        return set;
    for (Light* light : gameObject().runtime().findObjectsOfType<Light>())
        if (light->isActiveAndEnabled())
            return light;
    return nullptr;
}

Environment::SkyColors Environment::skyColors(Material const& skyMaterial)
{
    // The horizon falls back to the base colour and the others to the horizon, so a material with
    // only a base colour gives a uniform sky.
    glm::vec4 horizon = skyMaterial.hasProperty("_HorizonColor") ? skyMaterial.getColor("_HorizonColor") : skyMaterial.color;
    auto or_ = [&](char const* name) { return skyMaterial.hasProperty(name) ? skyMaterial.getColor(name) : horizon; };
    return { or_("_SkyTopColor"), horizon, or_("_GroundColor") };
}

Environment* Environment::current()
{
    if (!Runtime::exists())
        return nullptr;
    for (Environment* e : Runtime::current().findObjectsOfType<Environment>())
        if (e->isActiveAndEnabled())
            return e;
    return nullptr;
}

void Environment::describe(Description& out) const
{
    std::ostringstream a;
    a << ambientColor.r << ' ' << ambientColor.g << ' ' << ambientColor.b;
    out.emplace_back("ambient", a.str());
    out.emplace_back("ambientIntensity", std::to_string(ambientIntensity));
    out.emplace_back("sky", sky ? sky->name : std::string("none"));
}

}
