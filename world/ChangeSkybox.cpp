/*
 * Applies one look at a time to the scene's ambient light, sun, sky, water and foam. The start
 * routine gathers the wakes, the water's material and its starting mode, then asks for the first
 * look; ChangeSky does every later switch through the small setters. Those setters skip whatever
 * the scene lacks, so a scene with no sun or water still changes the rest. The same switch sets
 * the clock shift that sceneTime adds to the local time.
 */
#include "world/ChangeSkybox.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/TrailsController.h"

#include <array>
#include <sstream>

namespace Simulation {

namespace {

    // Both the size of the table and the wrap of the day index, so a seventh look needs a new row
    // and a new count together.
    constexpr int kDayLooks = 6;
    // The hours of daylight, and the time a night look brought on by day sets the clock to, in
    // seconds of the day.
    constexpr int kDayStarts = 6 * 3600;
    constexpr int kNightFalls = 20 * 3600;
    // Must lie after the end of daylight: the shift is this minus a time before 20:00, so it is
    // always positive and moves the clock forward.
    constexpr int kNightClock = 22 * 3600;
    constexpr glm::vec3 kWarmSun { 0.99609375f, 0.953125f, 0.8359375f };
    constexpr glm::vec3 kPaleBlue { 0.87058824f, 0.94509804f, 1.0f };

    // Each row follows the field order of DayLook: ambient grey and intensity, sun colour and
    // intensity, sun angles in degrees, horizon colour.
    std::array<ChangeSkybox::DayLook, kDayLooks> const kLooks { {
        { 0.453125f, 1.4f, kWarmSun, 0.8f, { 21, 190, 0 }, kPaleBlue },
        { 0.64453125f, 1.2f, kWarmSun, 0.8f, { 21, 190, 0 }, kPaleBlue },
        { 1.0f, 0.6f, { 1, 1, 1 }, 0.1f, { 0.08203125f, 190, 0 }, { 0.5568628f, 0.5882353f, 0.6039216f } },
        { 0.546875f, 1.1f, kWarmSun, 0.2f, { 21, 190, 0 }, { 0.46666667f, 0.52156866f, 0.5529412f } },
        { 0.546875f, 1.0f, { 0.98828125f, 0.7890625f, 0.24609375f }, 1.0f, { 21, 90, 0 }, { 0.69411767f, 0.72156864f, 0.45490196f } },
        { 0.60546875f, 1.25f, kWarmSun, 0.9f, { 21, 190, 0 }, { 0.7647059f, 0.8980392f, 0.99215686f } },
    } };

    constexpr float kNightGrey = 0.453125f;
    constexpr float kNightAmbient = 0.4f;
    constexpr float kNightSunGrey = 0.24609375f;
    constexpr float kNightSun = 0.4f;
    constexpr glm::vec3 kNightSunAngles { 30, 55, 0 };

    std::string vec3Text(glm::vec3 v)
    {
        std::ostringstream s;
        s << v.x << ' ' << v.y << ' ' << v.z;
        return s.str();
    }

}

// An index outside 0 to 5 throws std::out_of_range; a negative one becomes a huge unsigned number
// and throws too.
ChangeSkybox::DayLook const& ChangeSkybox::dayLook(int index) { return kLooks.at(static_cast<std::size_t>(index)); }

// Everything ChangeSky reads must be in place before the call at the end. That call advances the
// index before using it, so the scene opens on index 1.
void ChangeSkybox::onStart()
{
    m_trails.clear();
    for (TrailsController* t : gameObject().runtime().findObjectsOfType<TrailsController>(true))
        m_trails.push_back(t->refAs<TrailsController>());
    if (Engine::WaterSurface* w = water.get()) {
        if (auto* renderer = w->getComponent<Engine::MeshRenderer>())
            m_waterMaterial = renderer->material;
        // Remembered before any night look replaces it with Simple, so that a day look can put it
        // back.
        m_startWaterMode = w->waterMode;
    }
    dayFoamGradient = { glm::vec4(1.0f), 0.0f };
    nightFoamGradient = { glm::vec4(0.25f, 0.25f, 0.25f, 1.0f), 0.0f };
    ChangeSky(false);
}

void ChangeSkybox::ChangeSky(bool setNight)
{
    m_night = setNight;
    if (setNight) {
        Engine::DateTime now = Engine::Time::now();
        int ofDay = now.hour * 3600 + now.minute * 60 + now.second;
        // At 14:30:00 ofDay is 52200, so the shift is 79200 - 52200 = 27000 seconds and the
        // scene's clock reads 22:00. It then runs on at the normal pace. Outside daylight the
        // shift is left as it was.
        if (ofDay >= kDayStarts && ofDay < kNightFalls)
            m_clockShift = kNightClock - ofDay;
    } else {
        m_clockShift = 0;
    }
    if (!setNight) {
        // Advances first, then reads: 1 goes to 2, and 5 goes back to 0.
        m_i = (m_i + 1) % kDayLooks;
        DayLook const& look = kLooks[static_cast<std::size_t>(m_i)];
        setAmbient(look.ambientGrey, look.ambientIntensity);
        setSun(look.sunColor, look.sunIntensity, look.sunAngles);
        if (m_waterMaterial)
            m_waterMaterial->setHorizonColor(glm::vec4(look.horizonColor, 1.0f));
        if (Engine::WaterSurface* w = water.get())
            w->waterMode = m_startWaterMode;
        setFoam(dayFoamGradient);
        // With fewer skies than looks, the later looks keep the sky already showing while the
        // light and water still change.
        if (static_cast<std::size_t>(m_i) < daySkyboxes.size())
            setSky(daySkyboxes[static_cast<std::size_t>(m_i)]);
        return;
    }
    setAmbient(kNightGrey, kNightAmbient);
    setSun(glm::vec3(kNightSunGrey), kNightSun, kNightSunAngles);
    setSky(nightSkybox);
    if (Engine::WaterSurface* w = water.get())
        w->waterMode = Engine::WaterSurface::WaterMode::Simple;
    setFoam(nightFoamGradient);
    if (m_waterMaterial)
        m_waterMaterial->setHorizonColor(glm::vec4(0, 0, 0, 1));
}

void ChangeSkybox::setAmbient(float grey, float intensity)
{
    if (Engine::Environment* environment = Engine::Environment::current()) {
        environment->ambientColor = glm::vec3(grey);
        environment->ambientIntensity = intensity;
    }
}

void ChangeSkybox::setSun(glm::vec3 color, float intensity, glm::vec3 angles)
{
    if (Engine::Light* light = sun.get()) {
        light->color = color;
        light->intensity = intensity;
        light->gameObject().transform().setLocalEulerAngles(angles);
    }
}

// A null sky leaves the present one in place, so an unset material never blanks the scene.
void ChangeSkybox::setSky(std::shared_ptr<Engine::Material> const& sky)
{
    if (!sky)
        return;
    if (Engine::Environment* environment = Engine::Environment::current())
        environment->sky = sky;
}

void ChangeSkybox::setFoam(Engine::TrailRenderer::ColorKey key)
{
    // The list is made once at the start, so a wake created later is not recoloured; one destroyed
    // since then is skipped.
    for (auto const& t : m_trails)
        if (t)
            t->setTrailsColor(key);
}

Engine::DateTime ChangeSkybox::sceneTime() const { return Engine::Time::now().addSeconds(m_clockShift); }

Engine::DateTime ChangeSkybox::sceneTime(ChangeSkybox const* sky) { return sky ? sky->sceneTime() : Engine::Time::now(); }

void ChangeSkybox::describe(Engine::Description& out) const
{
    // A night look reports "night" here, while dayIndex below still gives the day look that the
    // cycle will move on from.
    out.emplace_back("look", m_night ? std::string("night") : std::to_string(m_i));
    out.emplace_back("clock", sceneTime().format("HH:mm"));
    out.emplace_back("dayIndex", std::to_string(m_i));
    if (Engine::Environment* environment = Engine::Environment::current()) {
        std::ostringstream a;
        a << environment->ambientColor.r << " x " << environment->ambientIntensity;
        out.emplace_back("ambient", a.str());
        out.emplace_back("sky", environment->sky ? environment->sky->name : std::string("none"));
    }
    if (Engine::Light* light = sun.get()) {
        std::ostringstream s;
        s << vec3Text(light->color) << " x " << light->intensity;
        out.emplace_back("sun", s.str());
        out.emplace_back("sunAngles", vec3Text(light->gameObject().transform().localEulerAngles()));
    }
    if (Engine::WaterSurface* w = water.get())
        out.emplace_back("water", Engine::WaterSurface::modeName(w->waterMode));
    if (m_waterMaterial)
        out.emplace_back("horizon", vec3Text(glm::vec3(m_waterMaterial->getColor("_HorizonColor"))));
    // Reports the first colour key of the first wake trail that has one, standing for them all
    // since setFoam gives every wake the same key. The return leaves the whole method, so any new
    // entry must be added above this loop.
    for (auto const& t : m_trails)
        if (t)
            for (auto const& trail : t->waterTrails)
                if (trail && !trail->colorKeys.empty()) {
                    glm::vec4 c = trail->colorKeys.front().color;
                    std::ostringstream f;
                    f << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a;
                    out.emplace_back("foam", f.str());
                    return;
                }
}

}
