#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/WeakRef.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {
class Light;
class Material;
}

namespace Simulation {

class TrailsController;

// The look of the sea scene through the day and at night: six daytime looks and one night look,
// each setting the flat ambient light, the sun, the sky, the water's horizon colour and the foam
// of every wake. When the scene starts it shows the look after the first (index 1); each
// ChangeSky(false) moves on to the next, wrapping after the sixth, and night keeps the index, so
// the next day look continues the cycle.
class ChangeSkybox final : public Engine::Component {
public:
    std::string typeName() const override { return "ChangeSkybox"; }
    void describe(Engine::Description& out) const override;

    // The directional light standing for the sun, the six day skies (index 0 to 5), the night
    // sky and the sea surface (scene data).
    Engine::WeakRef<Engine::Light> sun;
    std::vector<std::shared_ptr<Engine::Material>> daySkyboxes;
    std::shared_ptr<Engine::Material> nightSkybox;
    Engine::WeakRef<Engine::WaterSurface> water;

    // Night look, or the next day look.
    void ChangeSky(bool setNight);

    // The scene's clock: the local date and time, except that a night look brought on by day
    // (06:00 to 20:00) moves the clock on to 22:00 of that day, so that the clocks on the bridge
    // read night while it is dark; the next day look gives the local time again.
    Engine::DateTime sceneTime() const;
    // The clock of `sky`, or the local date and time when the scene has no sky changer.
    static Engine::DateTime sceneTime(ChangeSkybox const* sky);

    struct DayLook {
        float ambientGrey;
        float ambientIntensity;
        glm::vec3 sunColor;
        float sunIntensity;
        glm::vec3 sunAngles;
        glm::vec3 horizonColor;
    };
    // The six day looks, by index.
    static DayLook const& dayLook(int index);

    Engine::TrailRenderer::ColorKey dayFoamGradient;
    Engine::TrailRenderer::ColorKey nightFoamGradient;
    int dayIndex() const { return m_i; }
    bool night() const { return m_night; }

protected:
    void onStart() override;

private:
    void setAmbient(float grey, float intensity);
    void setSun(glm::vec3 color, float intensity, glm::vec3 angles);
    void setSky(std::shared_ptr<Engine::Material> const& sky);
    void setFoam(Engine::TrailRenderer::ColorKey key);

    std::vector<Engine::WeakRef<TrailsController>> m_trails;
    std::shared_ptr<Engine::Material> m_waterMaterial;
    Engine::WaterSurface::WaterMode m_startWaterMode { Engine::WaterSurface::WaterMode::Refractive };
    int m_i { 0 };
    bool m_night { false };
    // Seconds the scene's clock runs ahead of the local time.
    std::int64_t m_clockShift { 0 };
};

}
