/*
 * Routes property names either to the material's own fields or to one map for floats and one for
 * colours. A built-in name and its field are therefore one value, whichever way it is written.
 * Other names set as a float are not seen by the colour getter, nor the reverse.
 */
#include "engine/render/Material.h"

namespace Engine {

void Material::setFloat(std::string_view property, float value)
{
    if (property == "_EmissiveIntensity")
        emissiveIntensity = value;
    else
        m_floats.insert_or_assign(std::string(property), value);
}

float Material::getFloat(std::string_view property) const
{
    if (property == "_EmissiveIntensity")
        return emissiveIntensity;
    auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Material::setColor(std::string_view property, glm::vec4 value)
{
    if (property == "_Color")
        color = value;
    else if (property == "_EmissionColor")
        emissionColor = glm::vec3(value);
    else if (property == "_MainTex_ST") {
        textureScale = { value.x, value.y };
        textureOffset = { value.z, value.w };
    } else
        m_colors.insert_or_assign(std::string(property), value);
}

glm::vec4 Material::getColor(std::string_view property) const
{
    if (property == "_Color")
        return color;
    // Emission keeps no alpha, so it reads back as 1 whatever was set.
    if (property == "_EmissionColor")
        return glm::vec4(emissionColor, 1.0f);
    if (property == "_MainTex_ST")
        return { textureScale, textureOffset };
    auto it = m_colors.find(property);
    return it == m_colors.end() ? glm::vec4(0, 0, 0, 1) : it->second;
}

bool Material::hasProperty(std::string_view property) const
{
    // Built-in names count as present even if never written; for others this tells an unset
    // property from a stored 0 or black.
    return property == "_Color" || property == "_EmissionColor" || property == "_EmissiveIntensity"
        || property == "_MainTex_ST" || property == "_MainTex" || m_floats.count(property) > 0 || m_colors.count(property) > 0;
}

}
