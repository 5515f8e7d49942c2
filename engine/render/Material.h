#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A simple lit surface: base colour (times an optional texture), plus emission for screens and
// lamps. Materials are shared by design (every renderer of the plotter's screen shows one
// brightness, and scenario actions write it once), so they travel as std::shared_ptr.
//
// Properties are also reachable by the names scene data and the system use: "_Color",
// "_EmissionColor", "_EmissiveIntensity", "_MainTex" (texture name), "_MainTex_ST" (scale xy,
// offset zw). Any other name is stored and read back as given (e.g. "_HorizonColor"); the
// renderer ignores those.
class Material {
public:
    std::string name;
    glm::vec4 color { 1.0f };
    // Emitted light is emissionColor × emissiveIntensity, added to the lit colour.
    glm::vec3 emissionColor { 1.0f };
    float emissiveIntensity { 0.0f };
    // A sprite resource path ("sprites/chart.png") or the name of a camera's target texture.
    std::string texture;
    glm::vec2 textureScale { 1.0f };
    glm::vec2 textureOffset { 0.0f };
    // Unlit materials show their colour (and texture) as is: the sky dome, screens.
    bool unlit { false };

    Material() = default;
    explicit Material(glm::vec4 baseColor)
        : color(baseColor)
    {
    }
    static std::shared_ptr<Material> make(glm::vec4 baseColor) { return std::make_shared<Material>(baseColor); }

    void setFloat(std::string_view property, float value);
    // 0 for a property never set.
    float getFloat(std::string_view property) const;
    void setColor(std::string_view property, glm::vec4 value);
    // Opaque black for a property never set.
    glm::vec4 getColor(std::string_view property) const;
    bool hasProperty(std::string_view property) const;

    // Scene files' names for the colours of a sky's gradient and of a water surface.
    void setSkyTopColor(glm::vec4 value) { setColor("_SkyTopColor", value); }
    void setHorizonColor(glm::vec4 value) { setColor("_HorizonColor", value); }
    void setGroundColor(glm::vec4 value) { setColor("_GroundColor", value); }
    void setFoamColor(glm::vec4 value) { setColor("_FoamColor", value); }

private:
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, glm::vec4, std::less<>> m_colors;
};

}
